#pragma once

#include "engine/Geometry.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// One thing that a frame draws, as it reaches the output.
struct Drawn {
    /// Null for a fill of the viewport.
    SDL_Texture* texture = nullptr;
    /// Tells a texture from one made later at the same address.
    std::uint64_t serial = 0;
    SDL_Rect source{};
    /// In the viewport.
    SDL_FRect target{};
    double degrees = 0;
    Color color;
    Uint8 opacity = kOpaque;
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    /// Drawn from a copy at the size that it is drawn, rather than scaled by SDL.
    bool throughCopy = false;
    /// Whether the pixels it gives are the same however it is clipped. SDL scales a picture that
    /// it has to cut as if it were another picture.
    bool clipSafe = true;
    /// Copied over every pixel of its reach, whatever lay there: unblended, unturned and uncut.
    bool covers = false;
    /// The pixels of the output that it may change.
    SDL_Rect reach{};

    /// Copied as it is, untinted and unblended.
    bool plain() const {
        return blending == SDL_BLENDMODE_NONE && color == kWhite && opacity == kOpaque;
    }

    /// Whether the two give the same pixels.
    bool looksLike(const Drawn& other) const {
        return serial == other.serial && SDL_RectEquals(&source, &other.source) &&
               target.x == other.target.x && target.y == other.target.y &&
               target.w == other.target.w && target.h == other.target.h &&
               degrees == other.degrees && color == other.color && opacity == other.opacity &&
               blending == other.blending;
    }
};

/// How many pixels the two rectangles have in common.
inline std::int64_t shared(const SDL_Rect& one, const SDL_Rect& other) {
    const int across = std::min(one.x + one.w, other.x + other.w) - std::max(one.x, other.x);
    const int down = std::min(one.y + one.h, other.y + other.h) - std::max(one.y, other.y);
    return across > 0 && down > 0 ? static_cast<std::int64_t>(across) * down : 0;
}

/// Whether `inner` lies wholly within `outer`.
inline bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

/// Where the output must be drawn again for it to show `after` where it showed `before`: around
/// whatever the one frame draws and the other does not draw in the same order. A few rectangles,
/// which may overlap, none at all where the two frames look alike. Every rectangle holds the
/// whole of anything in `after` that it meets and that is not clip safe.
std::vector<SDL_Rect> changesBetween(std::span<const Drawn> before, std::span<const Drawn> after);

} // namespace engine
