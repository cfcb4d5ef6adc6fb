/*
 * Gives a picture's size, pixels and drawn points, putting off costly work until it is asked for.
 * Construction from a file reads just the PNG header. `pixels` decodes the file and keeps a weak
 * reference, so callers share the surface while one holds it. `isDrawnAt` keeps its own mask,
 * which outlives the surface.
 */
#include "engine/render/Image.h"

#include "engine/render/Assets.h"
#include "engine/services/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <fstream>
#include <span>

namespace engine {
namespace {

Size readPngSize(const std::string& path) {
    // The explicit length keeps the zero bytes, at which the literal would otherwise end. Width
    // and height follow, highest byte first.
    constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    std::array<char, kStart.size()> start{};
    std::array<std::uint32_t, 2> sides{};
    std::ifstream file(path, std::ios::binary);
    file.read(start.data(), start.size());
    file.read(reinterpret_cast<char*>(sides.data()), sizeof sides);
    if (!file || std::string_view(start.data(), start.size()) != kStart) {
        throw damagedAsset(path, "it is not a PNG picture");
    }
    return {static_cast<float>(SDL_SwapBE32(sides[0])), static_cast<float>(SDL_SwapBE32(sides[1]))};
}

std::span<SDL_Color> pixelsOf(SDL_Surface& surface) {
    return {static_cast<SDL_Color*>(surface.pixels),
            static_cast<std::size_t>(surface.w) * surface.h};
}

/// Smooth scaling mixes in the colour of the clear pixels along an outline. Giving them their
/// neighbours' colour keeps dark fringes away.
void bleedEdges(SDL_Surface& surface) {
    const std::span<SDL_Color> pixels = pixelsOf(surface);
    const std::size_t width = surface.w;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i].a != 0) {
            continue;
        }
        // In the first row `i - width` wraps round to a huge value, as `i - 1` does at 0, and the
        // bounds check rejects it.
        for (const std::size_t next : {i - 1, i + 1, i - width, i + width}) {
            if (next < pixels.size() && pixels[next].a != 0) {
                // Alpha stays 0, so a filled pixel passes its colour no further.
                pixels[i] = {pixels[next].r, pixels[next].g, pixels[next].b, 0};
                break;
            }
        }
    }
}

} // namespace

Surface adoptSurface(SDL_Surface* surface) {
    // Owned at once, so the source is freed when a converted copy is returned. Null passes through
    // for the caller to check.
    Surface owned(surface, SDL_FreeSurface);
    if (surface == nullptr ||
        (surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->pitch == 4 * surface->w)) {
        return owned;
    }
    return {SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

Image::Image(std::string name, std::string path)
    : name_(std::move(name)), path_(std::move(path)), size_(readPngSize(path_)) {}

// Owning the surface keeps `pixels_` from expiring, so `pixels` never turns to the empty path.
Image::Image(Surface pixels)
    : size_{static_cast<float>(pixels->w), static_cast<float>(pixels->h)},
      madeInMemory_(std::move(pixels)), pixels_(madeInMemory_) {}

Surface Image::pixels() const {
    if (Surface held = pixels_.lock()) {
        return held;
    }
    const Hush hush;
    Surface decoded = adoptSurface(IMG_Load(path_.c_str()));
    if (!decoded) {
        throw damagedAsset(path_, SDL_GetError());
    }
    bleedEdges(*decoded);
    pixels_ = decoded;
    return decoded;
}

bool Image::isDrawnAt(Point at) const {
    if (at.x < 0 || at.y < 0 || at.x >= size_.width || at.y >= size_.height) {
        return false;
    }
    if (drawn_.empty()) {
        const Surface decoded = pixels();
        for (const SDL_Color pixel : pixelsOf(*decoded)) {
            drawn_.push_back(pixel.a > kOpaque / 2);
        }
    }
    // Points count up from the bottom, rows down from the top: in a height of 10, a y of 0.5 falls
    // in row 9.
    const auto row = static_cast<std::size_t>(size_.height - 1 - std::floor(at.y));
    return drawn_.at(row * static_cast<std::size_t>(size_.width) + static_cast<std::size_t>(at.x));
}

} // namespace engine
