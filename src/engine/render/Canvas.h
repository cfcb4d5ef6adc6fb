#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <span>
#include <string>

namespace engine {

class Director;

/// A frame drawn into memory, for hosts that have no window.
class Canvas {
public:
    explicit Canvas(Size size);
    ~Canvas();

    void draw(const Director& director);
    /// Row by row from the top, each pixel as 0xAARRGGBB.
    std::span<const std::uint32_t> pixels() const;
    void savePng(const std::string& file) const;

private:
    struct Target;
    std::unique_ptr<Target> target_;
};

} // namespace engine
