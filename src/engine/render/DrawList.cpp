/*
 * Gathers a frame's sprites in the order added, leaving out what cannot be seen in the window that
 * `reset` has set.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::reset(Size window, float pixelScale) {
    window_ = Rect::of(window);
    pixelScale_ = pixelScale;
    sprites_.clear();
    darkness = 0;
}

void DrawList::add(const Sprite& sprite) {
    // Width plus height exceeds the diagonal, so a square of that side holds the box at any angle:
    // 30 by 40 gives 70 against 50.
    const float reach = sprite.box.width() + sprite.box.height();
    const Rect swept =
        sprite.rotation == 0 ? sprite.box : Rect::around(sprite.box.center(), {reach, reach});
    if (sprite.opacity > 0 && !sprite.box.empty() && shows(swept)) {
        sprites_.push_back(sprite);
    }
}

void DrawList::add(Sprite sprite, const Rect& local, const Transform& toWindow) {
    const Point across = toWindow.across;
    sprite.box = Rect::around(toWindow(local.center()), {local.width() * across.length(),
                                                         local.height() * toWindow.up.length()});
    const bool upright = across.y == 0 && across.x >= 0;
    // An `across` of (0, 1) gives -90 degrees.
    sprite.rotation = upright ? 0 : std::atan2(-across.y, across.x) / kRadiansPerDegree;
    add(sprite);
}

} // namespace engine
