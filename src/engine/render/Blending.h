#pragma once

#include <SDL.h>

namespace engine {

/// How a picture is put over what lies under it: its tint and fading, and whether it adds its
/// light or is blended.
struct Tint {
    Uint8 red = 255;
    Uint8 green = 255;
    Uint8 blue = 255;
    Uint8 alpha = 255;
    bool additive = false;

    bool plain() const { return red == 255 && green == 255 && blue == 255 && alpha == 255; }
};

/// These are the rules by which SDL's software renderer puts a picture with its own alpha, in the
/// byte order red, green, blue, alpha, over an output whose blue is its lowest byte, kept to the
/// bit and done several pixels at a time. Pitches are in bytes.

/// Whether SDL's rules for such a picture over an output of format `onto` are those below.
bool blendsOnto(Uint32 from, Uint32 onto);

/// Blends a picture that is neither tinted, faded nor scaled.
void blend(const void* from, int fromPitch, void* onto, int ontoPitch, int width, int height);

/// Blends, or adds, a picture that is tinted or faded or adds its light, unscaled. `ontoAlpha`:
/// the output keeps an alpha of its own in its top byte, which is otherwise cleared.
void blendTinted(const void* from, int fromPitch, void* onto, int ontoPitch, int width, int height,
                 Tint tint, bool ontoAlpha);
/// The same without the instructions that only some processors have, as on those that lack them.
void blendTintedPortably(const void* from, int fromPitch, void* onto, int ontoPitch, int width,
                         int height, Tint tint, bool ontoAlpha);

} // namespace engine
