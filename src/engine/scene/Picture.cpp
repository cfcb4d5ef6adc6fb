/*
 * Shows an image at the image's own size and tests two pictures for shared pixels. The test
 * narrows the search to the overlap of their window boxes, then maps sample points back into each
 * picture, so it holds for moved, scaled and turned ones as well.
 */
#include "engine/scene/Picture.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

const std::string& Picture::file() const {
    return image_->name();
}

void Picture::setFile(const std::string& file) {
    image_ = assets().image(file);
    // The node's box follows the image, so a new file can change the size.
    setSize(image_->size());
}

bool Picture::overlapsPixels(const Picture& other) const {
    const Rect mine = toWindow()(Rect::of(size()));
    const Rect theirs = other.toWindow()(Rect::of(other.size()));
    if (!mine.intersects(theirs)) {
        return false;
    }
    const Transform toMine = toWindow().inverse();
    const Transform toTheirs = other.toWindow().inverse();
    const Rect shared{std::max(mine.left, theirs.left), std::max(mine.bottom, theirs.bottom),
                      std::min(mine.right, theirs.right), std::min(mine.top, theirs.top)};
    const int rows = static_cast<int>(std::ceil(shared.height()));
    const int columns = static_cast<int>(std::ceil(shared.width()));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Samples the middle of each cell, one window unit wide: an overlap from 10 to 12.5
            // gives three columns, at 10.5, 11.5 and 12.5.
            const Point at{shared.left + static_cast<float>(column) + 0.5F,
                           shared.bottom + static_cast<float>(row) + 0.5F};
            if (image_->isDrawnAt(toMine(at)) && other.image_->isDrawnAt(toTheirs(at))) {
                return true;
            }
        }
    }
    return false;
}

void Picture::draw(DrawList& list, const Transform& toWindow) const {
    const Rect whole = Rect::of(size());
    list.add({.image = image_.get(), .part = whole, .color = color(), .opacity = opacity()}, whole,
             toWindow);
}

} // namespace engine
