#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace engine {

class Image;

/// A part of an image, put somewhere on the window.
struct Sprite {
    const Image* image = nullptr;
    /// In the image's pixels, from its bottom left.
    Rect part{};
    Color color{};
    std::uint8_t opacity = kOpaque;
    bool additive = false;
    /// Made for the display's own pixels, and to be put exactly on them.
    bool crisp = false;
    /// In the window, before it is turned about its centre.
    Rect box{};
    float rotation = 0;
};

/// What one frame shows, back to front.
class DrawList {
public:
    /// Starts a frame. `pixelScale` is the display's pixels to one of the window's.
    void reset(Size window, float pixelScale);

    /// Adds a sprite that has its box and rotation, unless nothing of it would be seen.
    void add(const Sprite& sprite);
    /// Adds a sprite that covers `local` in a node's space.
    void add(Sprite sprite, const Rect& local, const Transform& toWindow);

    bool shows(const Rect& box) const { return window_.intersects(box); }
    float pixelScale() const { return pixelScale_; }
    const std::vector<Sprite>& sprites() const { return sprites_; }

    /// How far the whole frame has faded to black, from 0 to 1.
    float darkness = 0;

private:
    Rect window_;
    float pixelScale_ = 1;
    std::vector<Sprite> sprites_;
};

} // namespace engine
