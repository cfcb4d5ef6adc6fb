#include "engine/render/Turning.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

#if defined(__SSE2__)

/// The four channels of two pixels, a step of `fraction` / 65536 of the way from `from` to `to`,
/// rounded down.
__m128i between(__m128i from, __m128i to, int fraction) {
    const __m128i step = _mm_sub_epi16(to, from);
    const __m128i times = _mm_set1_epi16(static_cast<short>(fraction));
    // The multiplication reads a fraction of a half or more as negative: add back what it lost.
    const __m128i lost = _mm_and_si128(step, _mm_srai_epi16(times, 15));
    return _mm_add_epi16(from, _mm_add_epi16(_mm_mulhi_epi16(step, times), lost));
}

/// A pixel blended between four neighbours, the pairs above and below, by the fractions `across`
/// and `down` of 65536, each step rounded down.
Uint32 mixed(std::uint64_t top, std::uint64_t bottom, int across, int down) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i lower =
        _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    // Left and right columns, top and bottom rows side by side.
    const __m128i rows =
        between(_mm_unpacklo_epi64(upper, lower), _mm_unpackhi_epi64(upper, lower), across);
    const __m128i pixel = between(rows, _mm_srli_si128(rows, 8), down);
    return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel)));
}

#else

// The pairs of neighbours are read as they lie in memory, the left one first.
static_assert(std::endian::native == std::endian::little);

/// The four channels of a pixel, side by side, so that they are blended at once.
using Channels = int __attribute__((vector_size(16)));
using ChannelBytes = std::uint8_t __attribute__((vector_size(4)));

Channels channelsOf(Uint32 pixel) {
    ChannelBytes bytes;
    std::memcpy(&bytes, &pixel, sizeof pixel);
    return __builtin_convertvector(bytes, Channels);
}

/// A pixel blended between four neighbours, the pairs above and below, by the fractions `across`
/// and `down` of 65536, each step rounded down.
Uint32 mixed(std::uint64_t top, std::uint64_t bottom, int across, int down) {
    const Channels upper = channelsOf(static_cast<Uint32>(top));
    const Channels lower = channelsOf(static_cast<Uint32>(bottom));
    const Channels right = channelsOf(static_cast<Uint32>(top >> 32));
    const Channels lowerRight = channelsOf(static_cast<Uint32>(bottom >> 32));
    const Channels over = (((right - upper) * across) >> 16) + upper;
    const Channels under = (((lowerRight - lower) * across) >> 16) + lower;
    const auto bytes =
        __builtin_convertvector((((under - over) * down) >> 16) + over, ChannelBytes);
    Uint32 pixel = 0;
    std::memcpy(&pixel, &bytes, sizeof pixel);
    return pixel;
}

#endif

/// The first column, and the one after the last, at which a walk from `start` in steps of `step`,
/// both in 1/65536 of a pixel, is at or above 0 and below `end` pixels. What lies between is one
/// run: the walk is straight.
std::pair<int, int> within(std::int64_t start, std::int64_t step, std::int64_t end, int columns) {
    const std::int64_t last = (end << 16) - 1;
    const auto inside = [&](std::int64_t column) {
        const std::int64_t at = start + column * step;
        return at >= 0 && at <= last;
    };
    if (step == 0) {
        return inside(0) ? std::pair{0, columns} : std::pair{0, 0};
    }
    // Where the walk crosses each end, roughly, then exactly.
    std::int64_t from = step > 0 ? -start / step : (last - start) / step;
    std::int64_t to = step > 0 ? (last - start) / step : -start / step;
    from = std::clamp<std::int64_t>(from, 0, columns);
    to = std::clamp<std::int64_t>(to + 1, 0, columns);
    while (from > 0 && inside(from - 1))
        --from;
    while (from < columns && !inside(from))
        ++from;
    while (to < columns && inside(to))
        ++to;
    while (to > from && !inside(to - 1))
        --to;
    return {static_cast<int>(from), static_cast<int>(std::max(from, to))};
}

} // namespace

Turn turnOf(int width, int height, double degrees, SDL_FPoint center) {
    const double radians = degrees * (M_PI / 180.0);
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    // The corners' pixel centres, turned.
    double left = HUGE_VAL;
    double right = -HUGE_VAL;
    double top = HUGE_VAL;
    double bottom = -HUGE_VAL;
    const std::pair<double, double> corners[] = {
        {0.5, 0.5}, {width - 0.5, 0.5}, {0.5, height - 0.5}, {width - 0.5, height - 0.5}};
    for (const auto& [x, y] : corners) {
        const double across = x - center.x;
        const double down = y - center.y;
        const double turnedX = cosine * across - sine * down + center.x;
        const double turnedY = sine * across + cosine * down + center.y;
        left = std::min(left, turnedX);
        right = std::max(right, turnedX);
        top = std::min(top, turnedY);
        bottom = std::max(bottom, turnedY);
    }
    Turn turn;
    turn.box.x = static_cast<int>(std::floor(left));
    turn.box.y = static_cast<int>(std::floor(top));
    turn.box.w = static_cast<int>(std::ceil(right)) - turn.box.x;
    turn.box.h = static_cast<int>(std::ceil(bottom)) - turn.box.y;
    turn.sine = static_cast<int>(-sine * 65536.0);
    turn.cosine = static_cast<int>(cosine * 65536.0);
    return turn;
}

void turnInto(const Uint32* picture, int width, int height, const Turn& turn, SDL_FPoint center,
              Uint32* into, int pitch) {
    constexpr int kHalf = 1 << 15;
    const int centerX = static_cast<int>(center.x * 65536.0);
    const int centerY = static_cast<int>(center.y * 65536.0);
    for (int row = 0; row < turn.box.h; ++row) {
        const double across = turn.box.x + 0.5 - center.x;
        const double down = turn.box.y + row + 0.5 - center.y;
        int x = static_cast<int>((turn.cosine * across - turn.sine * down) + centerX - kHalf);
        int y = static_cast<int>((turn.sine * across + turn.cosine * down) + centerY - kHalf);
        Uint32* out = into + static_cast<std::ptrdiff_t>(row) * pitch;
        // A pixel needs its neighbours to the right and below.
        const auto [fromX, toX] = within(x, turn.cosine, width - 1, turn.box.w);
        const auto [fromY, toY] = within(y, turn.sine, height - 1, turn.box.w);
        const int from = std::max(fromX, fromY);
        const int to = std::max(from, std::min(toX, toY));
        std::fill(out, out + from, 0);
        std::fill(out + to, out + turn.box.w, 0);
        x += from * turn.cosine;
        y += from * turn.sine;
        for (int column = from; column < to; ++column, x += turn.cosine, y += turn.sine) {
            const Uint32* topLeft =
                picture + static_cast<std::ptrdiff_t>(y >> 16) * width + (x >> 16);
            // Four neighbours alike, as in the clear around a drawing and its flat middle, blend to
            // themselves.
            std::uint64_t top = 0;
            std::uint64_t bottom = 0;
            std::memcpy(&top, topLeft, sizeof top);
            std::memcpy(&bottom, topLeft + width, sizeof bottom);
            out[column] =
                top == bottom && static_cast<Uint32>(top) == static_cast<Uint32>(top >> 32)
                    ? static_cast<Uint32>(top)
                    : mixed(top, bottom, x & 0xFFFF, y & 0xFFFF);
        }
    }
}

} // namespace engine
