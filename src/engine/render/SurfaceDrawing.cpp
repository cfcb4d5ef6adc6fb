/*
 * Writes pictures straight into the memory of the surface, past SDL's own copying. A picture first
 * becomes a streaming texture, which is kept only if locking it gives its pixels back unchanged.
 * Drawing a texture locks it and passes its pixels and look on to the draw for bare pixels, which
 * cuts the picture to the clip and picks a plain copy, a blend or a tinted blend. A result of
 * false means that nothing was drawn.
 */
#include "engine/render/SurfaceDrawing.h"

#include "engine/render/Blending.h"

#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// Goes row by row because each side has its own pitch, which may be wider than the pixels copied.
// The two must not overlap, as memcpy requires.
void copyRows(const void* from, int fromPitch, void* onto, int ontoPitch, int width, int height) {
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<Uint8*>(onto) + static_cast<std::ptrdiff_t>(row) * ontoPitch,
                    static_cast<const Uint8*>(from) + static_cast<std::ptrdiff_t>(row) * fromPitch,
                    static_cast<std::size_t>(width) * 4);
    }
}

} // namespace

Handle<SDL_Texture, SDL_DestroyTexture> SurfaceDrawing::readable(const SDL_Surface& picture) const {
    if (!surface_ || SDL_BYTESPERPIXEL(picture.format->format) != 4) {
        return {};
    }
    Handle<SDL_Texture, SDL_DestroyTexture> texture(SDL_CreateTexture(
        output_, picture.format->format, SDL_TEXTUREACCESS_STREAMING, picture.w, picture.h));
    void* pixels = nullptr;
    int pitch = 0;
    // The pixels go in before the lock, so that the lock shows whether they can be read back.
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, picture.pixels, picture.pitch) != 0 ||
        SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
        return {};
    }
    // A renderer that keeps its pixels elsewhere lends a texture's only to be written over.
    const auto row = static_cast<std::size_t>(picture.w) * 4;
    bool same = true;
    // Compares only the picture's own bytes: what pads a row may differ.
    for (int y = 0; y < picture.h && same; ++y) {
        same =
            std::memcmp(static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                        static_cast<const Uint8*>(picture.pixels) +
                            static_cast<std::ptrdiff_t>(y) * picture.pitch,
                        row) == 0;
    }
    SDL_UnlockTexture(texture.get());
    return same ? std::move(texture) : Handle<SDL_Texture, SDL_DestroyTexture>{};
}

bool SurfaceDrawing::draw(SDL_Texture* texture, const SDL_Rect& source, SDL_Point at) {
    int access = 0;
    Pixels picture;
    // A query that fails leaves access at 0, which is SDL_TEXTUREACCESS_STATIC, so the texture is
    // refused below.
    SDL_QueryTexture(texture, &picture.format, &access, nullptr, nullptr);
    if (!surface_ || access != SDL_TEXTUREACCESS_STREAMING) {
        return false;
    }
    void* pixels = nullptr;
    if (SDL_LockTexture(texture, nullptr, &pixels, &picture.pitch) != 0) {
        return false;
    }
    picture.pixels = pixels;
    const bool drawn = draw(picture, TextureLook::of(texture), source, at);
    SDL_UnlockTexture(texture);
    return drawn;
}

bool SurfaceDrawing::draw(const Pixels& picture, const TextureLook& look, const SDL_Rect& source,
                          SDL_Point at) {
    SDL_Surface* surface = surface_ ? surface_() : nullptr;
    if (surface == nullptr) {
        return false;
    }
    const Tint tint{.red = look.red,
                    .green = look.green,
                    .blue = look.blue,
                    .alpha = look.alpha,
                    .additive = look.blending == SDL_BLENDMODE_ADD};
    const Uint32 onto = surface->format->format;
    // Rows can be copied byte for byte only if no tint, blending or change of format is asked for.
    const bool copies = look.blending == SDL_BLENDMODE_NONE && tint.plain() &&
                        picture.format == onto && SDL_BYTESPERPIXEL(onto) == 4;
    const bool blends =
        (look.blending == SDL_BLENDMODE_BLEND || look.blending == SDL_BLENDMODE_ADD) &&
        blendsOnto(picture.format, onto);
    if (!copies && !blends) {
        return false;
    }
    // Cut as SDL cuts it: to the clip, and to the surface.
    const SDL_Rect placed{at.x, at.y, source.w, source.h};
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    SDL_Rect inside{};
    SDL_Rect shown{};
    if (SDL_IntersectRect(&clip_, &bounds, &inside) == SDL_FALSE ||
        SDL_IntersectRect(&placed, &inside, &shown) == SDL_FALSE) {
        // Nothing of it shows, which counts as drawn.
        return true;
    }
    // What SDL has yet to draw lies under it.
    SDL_RenderFlush(output_);
    // What is cut off at the left and top is skipped in the picture too: with source.x 32, at.x
    // -10 and shown.x 0, reading starts at column 42. The source must lie within the picture, as
    // only the clip and the surface cut it.
    const auto* from = static_cast<const Uint8*>(picture.pixels) +
                       static_cast<std::ptrdiff_t>(source.y + shown.y - at.y) * picture.pitch +
                       static_cast<std::ptrdiff_t>(source.x + shown.x - at.x) * 4;
    auto* to = static_cast<Uint8*>(surface->pixels) +
               static_cast<std::ptrdiff_t>(shown.y) * surface->pitch +
               static_cast<std::ptrdiff_t>(shown.x) * 4;
    if (copies) {
        copyRows(from, picture.pitch, to, surface->pitch, shown.w, shown.h);
    } else if (look.blending == SDL_BLENDMODE_BLEND && tint.plain()) {
        blend(from, picture.pitch, to, surface->pitch, shown.w, shown.h);
    } else {
        // Adding comes here even untinted, since it is the tint that carries it.
        blendTinted(from, picture.pitch, to, surface->pitch, shown.w, shown.h, tint,
                    SDL_ISPIXELFORMAT_ALPHA(onto));
    }
    return true;
}

} // namespace engine
