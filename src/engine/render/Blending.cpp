#include "engine/render/Blending.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace engine {
namespace {

// Eight pixels at once fill the widest registers that most processors have, and take two steps on
// the others. Nothing that passes them by value is left uninlined, so how a call would pass them
// does not matter.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
using Pixels = std::uint32_t __attribute__((vector_size(32)));
constexpr int kLanes = sizeof(Pixels) / sizeof(std::uint32_t);

// Where the processor has them, newer instructions are chosen as the game starts. What they run
// is inlined into each choice.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDEST_INSTRUCTIONS __attribute__((target_clones("avx2", "default")))
#else
#define WIDEST_INSTRUCTIONS
#endif
#define INLINED [[gnu::always_inline]] inline
#define INLINED_LAMBDA __attribute__((always_inline))

/// One for each lane that `mask` has set, and otherwise `otherwise`.
template <class Pixel> INLINED Pixel choose(Pixel mask, Pixel chosen, Pixel otherwise) {
    return (chosen & mask) | (otherwise & ~mask);
}

/// The output's pixel `onto` with the picture's pixel `from` over it, for one pixel or several.
/// Red and blue are worked out together, each in its own half, with SDL's rounding: a step of
/// alpha / 256 of the way, and an opaque pixel copied, and its alpha kept in the output's top byte.
template <class Pixel> INLINED Pixel over(Pixel from, Pixel onto) {
    const Pixel alpha = from >> 24;
    const Pixel redBlue = ((from & 0xff00ffU) >> 16) | ((from & 0xff00ffU) << 16);
    const Pixel green = from & 0xff00U;
    const Pixel ontoRedBlue = onto & 0xff00ffU;
    const Pixel ontoGreen = onto & 0xff00U;
    const Pixel mixed = ((ontoRedBlue + (((redBlue - ontoRedBlue) * alpha) >> 8)) & 0xff00ffU) |
                        ((ontoGreen + (((green - ontoGreen) * alpha) >> 8)) & 0xff00U) |
                        ((alpha + (((onto >> 24) * (alpha ^ 0xffU)) >> 8)) << 24);
    const Pixel opaque = 0xff000000U | green | redBlue;
    if constexpr (std::is_same_v<Pixel, std::uint32_t>) {
        return alpha == 0 ? onto : alpha == 0xff ? opaque : mixed;
    } else {
        return choose(Pixel(alpha == 0), onto, choose(Pixel(alpha == 0xff), opaque, mixed));
    }
}

/// A product of two channels over 255, rounded down as SDL's division does.
template <class Pixel> INLINED Pixel over255(Pixel product) {
    return (product * 32897U) >> 23;
}

/// SDL's rules for a tinted, faded or added picture, channel by channel, each divided by 255.
template <class Pixel> INLINED Pixel tinted(Pixel from, Pixel onto, Tint tint, bool ontoAlpha) {
    const Pixel alpha = over255<Pixel>((from >> 24) * tint.alpha);
    // Tinted, then weighted by its alpha.
    const Pixel red = over255<Pixel>(over255<Pixel>((from & 0xffU) * tint.red) * alpha);
    const Pixel green = over255<Pixel>(over255<Pixel>(((from >> 8) & 0xffU) * tint.green) * alpha);
    const Pixel blue = over255<Pixel>(over255<Pixel>(((from >> 16) & 0xffU) * tint.blue) * alpha);
    Pixel result{};
    int shift = 16;
    for (const Pixel channel : {red, green, blue}) {
        const Pixel under = (onto >> shift) & 0xffU;
        Pixel mixed{};
        if (tint.additive) {
            mixed = channel + under;
            if constexpr (std::is_same_v<Pixel, std::uint32_t>) {
                mixed = mixed > 0xffU ? 0xffU : mixed;
            } else {
                mixed = choose(Pixel(mixed > 0xffU), Pixel{} + 0xffU, mixed);
            }
        } else {
            mixed = channel + over255<Pixel>((0xffU - alpha) * under);
        }
        result |= mixed << shift;
        shift -= 8;
    }
    if (ontoAlpha) {
        const Pixel under = onto >> 24;
        result |= (tint.additive ? under : alpha + over255<Pixel>((0xffU - alpha) * under)) << 24;
    }
    return result;
}

/// What a row of pixels of a picture leaves to be worked out.
enum class Shortcut { none, clear, opaque };

INLINED Shortcut noShortcut(const Pixels& /*picture*/) {
    return Shortcut::none;
}

template <class Step, class Shortcuts = decltype(&noShortcut)>
INLINED void eachPixel(const void* from, int fromPitch, void* onto, int ontoPitch, int width,
                       int height, Step step, Shortcuts shortcutOf = noShortcut) {
    for (int row = 0; row < height; ++row) {
        const auto* source =
            static_cast<const std::uint8_t*>(from) + static_cast<std::ptrdiff_t>(row) * fromPitch;
        auto* target =
            static_cast<std::uint8_t*>(onto) + static_cast<std::ptrdiff_t>(row) * ontoPitch;
        int column = 0;
        for (; column + kLanes <= width; column += kLanes) {
            Pixels picture;
            Pixels output;
            std::memcpy(&picture, source + 4 * column, sizeof picture);
            const Shortcut shortcut = shortcutOf(picture);
            if (shortcut == Shortcut::clear) {
                continue;
            }
            if (shortcut == Shortcut::opaque) {
                output = step(picture, Pixels{});
            } else {
                std::memcpy(&output, target + 4 * column, sizeof output);
                output = step(picture, output);
            }
            std::memcpy(target + 4 * column, &output, sizeof output);
        }
        for (; column < width; ++column) {
            std::uint32_t picture;
            std::uint32_t output;
            std::memcpy(&picture, source + 4 * column, sizeof picture);
            std::memcpy(&output, target + 4 * column, sizeof output);
            output = step(picture, output);
            std::memcpy(target + 4 * column, &output, sizeof output);
        }
    }
}

} // namespace

bool blendsOnto(Uint32 from, Uint32 onto) {
    return from == SDL_PIXELFORMAT_ABGR8888 &&
           (onto == SDL_PIXELFORMAT_ARGB8888 || onto == SDL_PIXELFORMAT_RGB888);
}

WIDEST_INSTRUCTIONS
void blend(const void* from, int fromPitch, void* onto, int ontoPitch, int width, int height) {
    eachPixel(
        from, fromPitch, onto, ontoPitch, width, height,
        [](auto picture, auto output) INLINED_LAMBDA { return over(picture, output); },
        [](const Pixels& picture) INLINED_LAMBDA {
            // Pictures are mostly clear or opaque around their edges: eight at once are
            // left as they are, or copied, without the arithmetic.
            std::uint64_t pairs[kLanes / 2];
            std::memcpy(pairs, &picture, sizeof pairs);
            std::uint64_t any = 0;
            std::uint64_t all = ~std::uint64_t{0};
            for (const std::uint64_t pair : pairs) {
                any |= pair;
                all &= pair;
            }
            constexpr std::uint64_t kAlphas = 0xff000000ff000000U;
            return (any & kAlphas) == 0         ? Shortcut::clear
                   : (all & kAlphas) == kAlphas ? Shortcut::opaque
                                                : Shortcut::none;
        });
}

WIDEST_INSTRUCTIONS
void blendTinted(const void* from, int fromPitch, void* onto, int ontoPitch, int width, int height,
                 Tint tint, bool ontoAlpha) {
    eachPixel(from, fromPitch, onto, ontoPitch, width, height,
              [&](auto picture, auto output)
                  INLINED_LAMBDA { return tinted(picture, output, tint, ontoAlpha); });
}

} // namespace engine
