/*
 * Draws the picture cropped to its filled share; one rectangle serves as image part and target, so
 * nothing is stretched.
 */
#include "engine/scene/FillBar.h"

#include "engine/render/DrawList.h"

namespace engine {

void FillBar::draw(DrawList& list, const Transform& toWindow) const {
    const float missing = 1 - percentage_ / 100;
    // Rounded to whole units: a bar 200 wide, growing rightwards at 25, loses 150 and shows 0 to
    // 50.
    const Point cut{std::round(size().width * direction_.changeRate.x * missing),
                    std::round(size().height * direction_.changeRate.y * missing)};
    const Point from = direction_.midpoint;
    const Rect shown{cut.x * from.x, cut.y * from.y, size().width - cut.x * (1 - from.x),
                     size().height - cut.y * (1 - from.y)};
    list.add({.image = &image(), .part = shown, .color = color(), .opacity = opacity()}, shown,
             toWindow);
}

} // namespace engine
