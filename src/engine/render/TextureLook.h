#pragma once

#include "engine/Geometry.h"

#include <SDL.h>

namespace engine {

/// How a texture is tinted and blended.
struct TextureLook {
    Uint8 red = kOpaque;
    Uint8 green = kOpaque;
    Uint8 blue = kOpaque;
    Uint8 alpha = kOpaque;
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;

    static TextureLook of(SDL_Texture* texture) {
        TextureLook look;
        SDL_GetTextureColorMod(texture, &look.red, &look.green, &look.blue);
        SDL_GetTextureAlphaMod(texture, &look.alpha);
        SDL_GetTextureBlendMode(texture, &look.blending);
        return look;
    }

    void applyTo(SDL_Texture* texture) const {
        SDL_SetTextureColorMod(texture, red, green, blue);
        SDL_SetTextureAlphaMod(texture, alpha);
        SDL_SetTextureBlendMode(texture, blending);
    }
};

/// While it lasts, a texture is copied as it is: untinted, opaque and unblended. What it was
/// drawn with comes back after.
class PlainCopying {
public:
    explicit PlainCopying(SDL_Texture* texture)
        : texture_(texture), look_(TextureLook::of(texture)) {
        TextureLook{}.applyTo(texture);
    }
    PlainCopying(const PlainCopying&) = delete;
    PlainCopying& operator=(const PlainCopying&) = delete;
    ~PlainCopying() { look_.applyTo(texture_); }

private:
    SDL_Texture* texture_;
    TextureLook look_;
};

} // namespace engine
