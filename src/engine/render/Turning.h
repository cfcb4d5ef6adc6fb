#pragma once

#include <SDL.h>

namespace engine {

/// Where a turned picture lands around its unturned top left corner, and the steps back into the
/// picture for each step across the window, in 1/65536 of a pixel. These are the rules of SDL's
/// software renderer, kept to the bit, so that a picture turned here is the one that SDL would
/// draw.
struct Turn {
    SDL_Rect box{};
    int sine = 0;
    int cosine = 0;
};

/// How a picture `width` by `height` turns by `degrees` about `center`, as SDL turns it.
Turn turnOf(int width, int height, double degrees, SDL_FPoint center);

/// Fills `turn.box` of `into`, `pitch` pixels a row, with the picture turned smoothly about
/// `center`. Pixels that the picture does not cover are left clear.
void turnInto(const Uint32* picture, int width, int height, const Turn& turn, SDL_FPoint center,
              Uint32* into, int pitch);

} // namespace engine
