#include "engine/render/Blending.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

// Eight pixels at once fill the widest registers that most processors have, and take two steps on
// the others. Nothing that passes them by value is left uninlined, so how a call would pass them
// does not matter: the build tells GCC so.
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
INLINED Pixels choose(Pixels mask, Pixels chosen, Pixels otherwise) {
    return (chosen & mask) | (otherwise & ~mask);
}

/// The output's pixels `onto` with the picture's pixels `from` over them. Red and blue are worked
/// out together, each in its own half, with SDL's rounding: a step of alpha / 256 of the way, and
/// an opaque pixel copied, and its alpha kept in the output's top byte.
INLINED Pixels over(Pixels from, Pixels onto) {
    const Pixels alpha = from >> 24;
    const Pixels redBlue = ((from & 0xff00ffU) >> 16) | ((from & 0xff00ffU) << 16);
    const Pixels green = from & 0xff00U;
    const Pixels ontoRedBlue = onto & 0xff00ffU;
    const Pixels ontoGreen = onto & 0xff00U;
    const Pixels mixed = ((ontoRedBlue + (((redBlue - ontoRedBlue) * alpha) >> 8)) & 0xff00ffU) |
                         ((ontoGreen + (((green - ontoGreen) * alpha) >> 8)) & 0xff00U) |
                         ((alpha + (((onto >> 24) * (alpha ^ 0xffU)) >> 8)) << 24);
    const Pixels opaque = 0xff000000U | green | redBlue;
    return choose(Pixels(alpha == 0), onto, choose(Pixels(alpha == 0xff), opaque, mixed));
}

/// Products of two channels over 255, rounded down as SDL's division does.
INLINED Pixels over255(Pixels product) {
    return (product * 32897U) >> 23;
}

/// SDL's rules for a tinted, faded or added picture, channel by channel, each divided by 255.
INLINED Pixels tinted(Pixels from, Pixels onto, Tint tint, bool ontoAlpha) {
    const Pixels alpha = over255((from >> 24) * tint.alpha);
    // Tinted, then weighted by its alpha.
    const Pixels red = over255(over255((from & 0xffU) * tint.red) * alpha);
    const Pixels green = over255(over255(((from >> 8) & 0xffU) * tint.green) * alpha);
    const Pixels blue = over255(over255(((from >> 16) & 0xffU) * tint.blue) * alpha);
    Pixels result{};
    int shift = 16;
    for (const Pixels channel : {red, green, blue}) {
        const Pixels under = (onto >> shift) & 0xffU;
        Pixels mixed{};
        if (tint.additive) {
            mixed = channel + under;
            mixed = choose(Pixels(mixed > 0xffU), Pixels{} + 0xffU, mixed);
        } else {
            mixed = channel + over255((0xffU - alpha) * under);
        }
        result |= mixed << shift;
        shift -= 8;
    }
    if (ontoAlpha) {
        const Pixels under = onto >> 24;
        result |= (tint.additive ? under : alpha + over255((0xffU - alpha) * under)) << 24;
    }
    return result;
}

/// What a row of pixels of a picture leaves to be worked out.
enum class Shortcut { none, clear, opaque };

INLINED Shortcut noShortcut(const Pixels& /*picture*/) {
    return Shortcut::none;
}

/// Calls `eight` with every eight pixels of a picture and the eight of the output under them, row
/// by row, at their first bytes. The few left over at the end of a row are worked out with as many
/// made up, which are dropped.
template <class Eight>
INLINED void eachEight(const void* from, int fromPitch, void* onto, int ontoPitch, int width,
                       int height, Eight eight) {
    for (int row = 0; row < height; ++row) {
        const auto* source =
            static_cast<const std::uint8_t*>(from) + static_cast<std::ptrdiff_t>(row) * fromPitch;
        auto* target =
            static_cast<std::uint8_t*>(onto) + static_cast<std::ptrdiff_t>(row) * ontoPitch;
        int column = 0;
        for (; column + kLanes <= width; column += kLanes) {
            eight(source + 4 * column, target + 4 * column);
        }
        if (const auto left = static_cast<std::size_t>(width - column) * 4; left != 0) {
            std::uint8_t picture[sizeof(Pixels)] = {};
            std::uint8_t output[sizeof(Pixels)] = {};
            std::memcpy(picture, source + 4 * column, left);
            std::memcpy(output, target + 4 * column, left);
            eight(picture, output);
            std::memcpy(target + 4 * column, output, left);
        }
    }
}

template <class Step, class Shortcuts = decltype(&noShortcut)>
INLINED void eachPixel(const void* from, int fromPitch, void* onto, int ontoPitch, int width,
                       int height, Step step, Shortcuts shortcutOf = noShortcut) {
    eachEight(from, fromPitch, onto, ontoPitch, width, height,
              [&](const std::uint8_t* source, std::uint8_t* target) INLINED_LAMBDA {
                  Pixels picture;
                  Pixels output{};
                  std::memcpy(&picture, source, sizeof picture);
                  const Shortcut shortcut = shortcutOf(picture);
                  if (shortcut == Shortcut::clear) {
                      return;
                  }
                  if (shortcut != Shortcut::opaque) {
                      std::memcpy(&output, target, sizeof output);
                  }
                  output = step(picture, output);
                  std::memcpy(target, &output, sizeof output);
              });
}

/// Pictures are mostly clear or opaque around their edges: eight pixels at once are left as they
/// are, or copied, without the arithmetic.
INLINED Shortcut shortcutOf(const Pixels& picture) {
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
        [](Pixels picture, Pixels output) INLINED_LAMBDA { return over(picture, output); },
        [](const Pixels& picture) INLINED_LAMBDA { return shortcutOf(picture); });
}

#if defined(__x86_64__) && defined(__GNUC__)
namespace {

#define AVX2 __attribute__((target("avx2")))

/// What a tint is in lanes of 16 bits, a channel to each, in the output's order.
struct TintLanes {
    __m256i channels;
    __m256i alpha;
    bool additive;
    bool ontoAlpha;
};

/// A product of two channels over 255 in every lane, rounded down as SDL's division does.
INLINED AVX2 __m256i over255(__m256i product) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(product, _mm256_set1_epi16(-32639)), 7);
}

/// SDL's rules for four pixels at once, a channel to each lane: `picture`'s red, green and blue
/// are put in the output's order first.
INLINED AVX2 __m256i tintedFour(__m256i picture, __m256i under, const TintLanes& tint) {
    const __m256i alphas = _mm256_shuffle_epi8(
        picture, _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6,
                                  7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15));
    const __m256i colours = _mm256_shuffle_epi8(
        picture, _mm256_setr_epi8(4, 5, 2, 3, 0, 1, 6, 7, 12, 13, 10, 11, 8, 9, 14, 15, 4, 5, 2, 3,
                                  0, 1, 6, 7, 12, 13, 10, 11, 8, 9, 14, 15));
    const __m256i isAlpha = _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
    const __m256i most = _mm256_set1_epi16(0xff);
    const __m256i alpha = over255(_mm256_mullo_epi16(alphas, tint.alpha));
    __m256i result =
        over255(_mm256_mullo_epi16(over255(_mm256_mullo_epi16(colours, tint.channels)), alpha));
    if (tint.additive) {
        result = _mm256_min_epu16(_mm256_add_epi16(result, under), most);
        result = _mm256_blendv_epi8(result, under, isAlpha);
    } else {
        result =
            _mm256_add_epi16(_mm256_blendv_epi8(result, alpha, isAlpha),
                             over255(_mm256_mullo_epi16(_mm256_sub_epi16(most, alpha), under)));
    }
    return tint.ontoAlpha ? result : _mm256_andnot_si256(isAlpha, result);
}

AVX2 void blendTintedWidely(const void* from, int fromPitch, void* onto, int ontoPitch, int width,
                            int height, Tint tint, bool ontoAlpha) {
    const TintLanes lanes{.channels =
                              _mm256_setr_epi16(tint.blue, tint.green, tint.red, 0, tint.blue,
                                                tint.green, tint.red, 0, tint.blue, tint.green,
                                                tint.red, 0, tint.blue, tint.green, tint.red, 0),
                          .alpha = _mm256_set1_epi16(tint.alpha),
                          .additive = tint.additive,
                          .ontoAlpha = ontoAlpha};
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xff000000U));
    const __m256i kept = _mm256_set1_epi32(ontoAlpha ? -1 : 0xffffff);
    const auto eight = [&](const std::uint8_t* picture, std::uint8_t* output) AVX2 {
        const auto* pictureAt = reinterpret_cast<const __m128i*>(picture);
        auto* outputAt = reinterpret_cast<__m256i*>(output);
        const __m256i under = _mm256_loadu_si256(outputAt);
        // A clear pixel leaves the output's colour as it is.
        if (_mm256_testz_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pictureAt)),
                               alphas) != 0) {
            _mm256_storeu_si256(outputAt, _mm256_and_si256(under, kept));
            return;
        }
        // Each half in lanes of 16 bits, packed back into bytes, and put back in order.
        const __m256i first =
            tintedFour(_mm256_cvtepu8_epi16(_mm_loadu_si128(pictureAt)),
                       _mm256_cvtepu8_epi16(_mm256_castsi256_si128(under)), lanes);
        const __m256i second =
            tintedFour(_mm256_cvtepu8_epi16(_mm_loadu_si128(pictureAt + 1)),
                       _mm256_cvtepu8_epi16(_mm256_extracti128_si256(under, 1)), lanes);
        _mm256_storeu_si256(
            outputAt, _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0b11011000));
    };
    eachEight(from, fromPitch, onto, ontoPitch, width, height, eight);
}

} // namespace
#endif

void blendTinted(const void* from, int fromPitch, void* onto, int ontoPitch, int width, int height,
                 Tint tint, bool ontoAlpha) {
#if defined(__x86_64__) && defined(__GNUC__)
    // Worked out a channel to each lane of 16 bits, which hold any product of two.
    static const bool kWidely = __builtin_cpu_supports("avx2") != 0;
    if (kWidely) {
        blendTintedWidely(from, fromPitch, onto, ontoPitch, width, height, tint, ontoAlpha);
        return;
    }
#endif
    blendTintedPortably(from, fromPitch, onto, ontoPitch, width, height, tint, ontoAlpha);
}

void blendTintedPortably(const void* from, int fromPitch, void* onto, int ontoPitch, int width,
                         int height, Tint tint, bool ontoAlpha) {
    // A clear pixel leaves the output's colour as it is, however it is tinted, faded or added.
    const Pixels kept = Pixels{} + (ontoAlpha ? 0xffffffffU : 0xffffffU);
    eachPixel(from, fromPitch, onto, ontoPitch, width, height,
              [&](Pixels picture, Pixels output) INLINED_LAMBDA {
                  return shortcutOf(picture) == Shortcut::clear
                             ? output & kept
                             : tinted(picture, output, tint, ontoAlpha);
              });
}

} // namespace engine
