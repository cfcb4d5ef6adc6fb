#pragma once

#include "engine/Handle.h"
#include "engine/render/TextureLook.h"

#include <SDL.h>

#include <functional>

namespace engine {

/// A picture's pixels, where they can be read, in rows of `pitch` bytes.
struct Pixels {
    const void* pixels = nullptr;
    int pitch = 0;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
};

/// Draws straight onto the surface of SDL's software renderer what SDL draws there more slowly:
/// the very same pixels, after what SDL has yet to draw. Only streaming textures are drawn this
/// way, whose pixels the software renderer keeps where they can be read, and pixels of our own.
class SurfaceDrawing {
public:
    /// The surface, where it is known: it may change from frame to frame, as a window's does when
    /// it is resized.
    using Surface = std::function<SDL_Surface*()>;

    /// `output` must outlive this.
    SurfaceDrawing(SDL_Renderer& output, Surface surface)
        : output_(&output), surface_(std::move(surface)) {}

    /// A texture of a picture whose pixels can be read, if the surface is known and SDL lends them.
    /// Otherwise none.
    Handle<SDL_Texture, SDL_DestroyTexture> readable(const SDL_Surface& picture) const;

    /// Whether there is a surface to draw on.
    bool known() const { return static_cast<bool>(surface_); }
    /// Where the next draws may change the surface, in its pixels, as SDL's clip and viewport do.
    void clipTo(const SDL_Rect& clip) { clip_ = clip; }

    /// Puts a part of a picture unscaled at `at`, tinted and blended as the texture is set to be,
    /// and whether it could.
    bool draw(SDL_Texture* texture, const SDL_Rect& source, SDL_Point at);
    /// The same for a picture's pixels, tinted and blended as `look` says.
    bool draw(const Pixels& picture, const TextureLook& look, const SDL_Rect& source, SDL_Point at);

private:
    SDL_Renderer* output_;
    Surface surface_;
    SDL_Rect clip_{};
};

} // namespace engine
