/*
 * Compares the blending routines with SDL's own blits, pixel for pixel. Noise makes the pictures
 * and backgrounds; ExpectSdlsPixels blends one picture onto equal copies of a background, through
 * SDL and through the routines, and compares the whole surfaces. The test repeats this for each
 * output format and tint. One generator with a fixed seed feeds it all, so the same pixels come up
 * in each run.
 */
#include "engine/render/Blending.h"
#include "engine/Handle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// Takes 32-bit formats only, as the pixels are written as one run of Uint32 with no gap between
// rows.
Surface Noise(Uint32 format, int width, int height, std::mt19937& random) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int i = 0; i < width * height; ++i) {
        Uint32 pixel = random();
        // Every alpha, with clear and opaque ones as often as pictures have them: mixed in some
        // rows, and in runs long enough to be worked out together in others.
        const int kind = i / width % 2 == 0 ? i % 5 : i / 11 % 4;
        // Kind 0 clears the top byte, which is alpha in ABGR8888, kind 1 fills it, and the others
        // keep the random one. At width 61, row 1 starts with i = 61 to 65, where 5 % 4 = 1 gives
        // opaque pixels; 66 to 76 keep their own alpha.
        pixel = kind == 0 ? pixel & 0xffffffU : kind == 1 ? pixel | 0xff000000U : pixel;
        pixels[i] = pixel;
    }
    return surface;
}

// Copies the border around the blended part as well, and in a format without alpha the unused byte
// too, so a stray write to either shows up.
std::vector<Uint32> PixelsOf(const SDL_Surface& surface) {
    const auto* first = static_cast<const Uint32*>(surface.pixels);
    return {first, first + static_cast<std::ptrdiff_t>(surface.w) * surface.h};
}

/// A picture blended over noise by SDL and by us, at remainders of the pixels done at once, and in
/// rows that end short of their pitch.
void ExpectSdlsPixels(Uint32 output, Tint tint, std::mt19937& random) {
    for (const int width : {1, 3, 8, 13, 61}) {
        const Surface picture = Noise(SDL_PIXELFORMAT_ABGR8888, width, 37, random);
        // The picture covers at most columns 2 to 62 and rows 1 to 37 of these 64 by 40 pixels,
        // which leaves an edge on each side that must stay untouched.
        const Surface ours = Noise(output, 64, 40, random);
        // The copy has to be taken before anything is blended, so that both start from the same
        // background.
        const Surface sdls(SDL_ConvertSurface(ours.get(), ours->format, 0));
        SDL_SetSurfaceBlendMode(picture.get(),
                                tint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(picture.get(), tint.red, tint.green, tint.blue);
        SDL_SetSurfaceAlphaMod(picture.get(), tint.alpha);
        SDL_Rect at{2, 1, width, 37};
        ASSERT_EQ(SDL_BlitSurface(picture.get(), nullptr, sdls.get(), &at), 0);
        const std::string what = std::string(SDL_GetPixelFormatName(output)) + ", " +
                                 std::to_string(width) + " wide, tint " + std::to_string(tint.red) +
                                 " " + std::to_string(tint.green) + " " +
                                 std::to_string(tint.blue) + " " + std::to_string(tint.alpha) +
                                 (tint.additive ? " added" : "");
        const auto corner = [](const Surface& surface) {
            // One row down and two pixels of 4 bytes along, the same place as the rectangle given
            // to SDL: 256 + 8 = 264 bytes in.
            return static_cast<Uint8*>(surface->pixels) + surface->pitch + 2 * 4;
        };
        if (tint.plain() && !tint.additive) {
            blend(picture->pixels, picture->pitch, corner(ours), ours->pitch, width, 37);
        } else {
            // Both ways that it may be worked out, whichever this processor takes.
            const bool ontoAlpha = output == SDL_PIXELFORMAT_ARGB8888;
            // Copied while ours is still untouched, since the next call blends onto it. The copy
            // has the same width and format, so the pitch of ours serves for both.
            const Surface portably(SDL_ConvertSurface(ours.get(), ours->format, 0));
            blendTinted(picture->pixels, picture->pitch, corner(ours), ours->pitch, width, 37, tint,
                        ontoAlpha);
            blendTintedPortably(picture->pixels, picture->pitch, corner(portably), ours->pitch,
                                width, 37, tint, ontoAlpha);
            EXPECT_EQ(PixelsOf(*portably), PixelsOf(*sdls)) << what << ", portably";
        }
        EXPECT_EQ(PixelsOf(*ours), PixelsOf(*sdls)) << what;
    }
}

TEST(Blending, GivesTheVeryPixelsOfSdl) {
    std::mt19937 random(7);
    // These reach both branches above: the default tint goes through blend, and the additive or
    // tinted ones through blendTinted and its portable twin.
    const Tint kTints[] = {{},
                           {.alpha = 128},
                           {.red = 200, .green = 90, .blue = 0},
                           {.red = 255, .green = 180, .blue = 40, .alpha = 1},
                           {.additive = true},
                           {.red = 250, .green = 220, .blue = 120, .alpha = 170, .additive = true}};
    for (const Uint32 output : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        ASSERT_TRUE(blendsOnto(SDL_PIXELFORMAT_ABGR8888, output));
        for (const Tint& tint : kTints) {
            ExpectSdlsPixels(output, tint, random);
        }
    }
    // Only the order of the source's channels differs from the pair accepted above, so a caller
    // has to ask before blending.
    EXPECT_FALSE(blendsOnto(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888));
}

} // namespace
} // namespace engine
