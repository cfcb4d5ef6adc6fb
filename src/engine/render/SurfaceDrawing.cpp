#include "engine/render/SurfaceDrawing.h"

#include "engine/render/Blending.h"

#include <cstddef>
#include <cstring>

namespace engine {
namespace {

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
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, picture.pixels, picture.pitch) != 0 ||
        SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
        return {};
    }
    // A renderer that keeps its pixels elsewhere lends a texture's only to be written over.
    const auto row = static_cast<std::size_t>(picture.w) * 4;
    bool same = true;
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
    SDL_Surface* surface = surface_ ? surface_() : nullptr;
    Uint32 format = 0;
    int access = 0;
    SDL_QueryTexture(texture, &format, &access, nullptr, nullptr);
    if (surface == nullptr || access != SDL_TEXTUREACCESS_STREAMING) {
        return false;
    }
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    Tint tint;
    SDL_GetTextureBlendMode(texture, &blending);
    SDL_GetTextureColorMod(texture, &tint.red, &tint.green, &tint.blue);
    SDL_GetTextureAlphaMod(texture, &tint.alpha);
    tint.additive = blending == SDL_BLENDMODE_ADD;
    const Uint32 onto = surface->format->format;
    const bool copies = blending == SDL_BLENDMODE_NONE && tint.plain() && format == onto &&
                        SDL_BYTESPERPIXEL(onto) == 4;
    const bool blends = (blending == SDL_BLENDMODE_BLEND || blending == SDL_BLENDMODE_ADD) &&
                        blendsOnto(format, onto);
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
        return true;
    }
    void* pixels = nullptr;
    int pitch = 0;
    // What SDL has yet to draw lies under it.
    SDL_RenderFlush(output_);
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        return false;
    }
    const auto* from = static_cast<const Uint8*>(pixels) +
                       static_cast<std::ptrdiff_t>(source.y + shown.y - at.y) * pitch +
                       static_cast<std::ptrdiff_t>(source.x + shown.x - at.x) * 4;
    auto* to = static_cast<Uint8*>(surface->pixels) +
               static_cast<std::ptrdiff_t>(shown.y) * surface->pitch +
               static_cast<std::ptrdiff_t>(shown.x) * 4;
    if (copies) {
        copyRows(from, pitch, to, surface->pitch, shown.w, shown.h);
    } else if (blending == SDL_BLENDMODE_BLEND && tint.plain()) {
        blend(from, pitch, to, surface->pitch, shown.w, shown.h);
    } else {
        blendTinted(from, pitch, to, surface->pitch, shown.w, shown.h, tint,
                    SDL_ISPIXELFORMAT_ALPHA(onto));
    }
    SDL_UnlockTexture(texture);
    return true;
}

} // namespace engine
