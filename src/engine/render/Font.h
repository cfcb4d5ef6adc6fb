#pragma once

#include "engine/Geometry.h"

namespace engine {

class DrawList;

/// The printable ASCII letters in one face and size.
class Font {
public:
    virtual ~Font() = default;

    virtual float lineHeight() const = 0;
    /// How far the pen moves past `letter` when `next` follows it.
    virtual float advance(char letter, char next) const = 0;
    /// The origin of `toWindow` is the pen, at the top of its line.
    virtual void draw(DrawList& list, char letter, const Transform& toWindow, Color color,
                      std::uint8_t opacity) const = 0;
};

} // namespace engine
