#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

/// Pixels in the byte order red, green, blue, alpha.
using Surface = std::shared_ptr<SDL_Surface>;

/// A PNG file, whose size is known without decoding it, or pixels that were made in memory.
class Image : public std::enable_shared_from_this<Image> {
public:
    Image(std::string name, std::string path);
    explicit Image(Surface pixels);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

    /// Decodes a file, unless someone still holds its pixels.
    Surface pixels() const;
    /// Whether the pixel at this point, from the bottom left, is more solid than clear.
    bool isDrawnAt(Point at) const;

private:
    std::string name_;
    std::string path_;
    Size size_;
    Surface madeInMemory_;
    mutable std::weak_ptr<SDL_Surface> pixels_;
    mutable std::vector<bool> drawn_;
};

/// Takes a surface over, converting its format if need be. Null stays null.
Surface adoptSurface(SDL_Surface* surface);

} // namespace engine
