#include "engine/render/KeptCopies.h"

#include "engine/Error.h"
#include "engine/Geometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

/// How many frames a picture shows at the same sizes before it is worth copying at them.
constexpr std::uint64_t kSettling = 30;
/// SDL scales a picture smaller than this as cheaply as it copies it.
constexpr int kSmallest = 64 * 64;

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

void fail(const char* what) {
    throw Error(std::string(what) + ": " + SDL_GetError());
}

std::size_t combined(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15U + (seed << 6U) + (seed >> 2U));
}

/// The format that SDL turns a picture in, which decides how it is blended: a picture as it is
/// where it can, and otherwise its scaled copy.
Uint32 turnedFormat(SDL_Texture* texture, const SDL_Rect& source, int width, int height) {
    Uint32 format = 0;
    SDL_Rect whole{};
    SDL_QueryTexture(texture, &format, nullptr, &whole.w, &whole.h);
    const bool asItIs = SDL_RectEquals(&source, &whole) && width == whole.w && height == whole.h &&
                        SDL_BITSPERPIXEL(format) == 32 &&
                        SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888 &&
                        SDL_ISPIXELFORMAT_ALPHA(format);
    return asItIs ? format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

/// Room around a picture for any turn: the turned picture fits in a square as wide as its
/// diagonal, and SDL may round a pixel either way.
SDL_Point marginOf(int width, int height) {
    const int side = static_cast<int>(std::ceil(std::hypot(width, height))) + 2;
    return {(side - width + 1) / 2, (side - height + 1) / 2};
}

SDL_FRect floating(const SDL_Rect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
            static_cast<float>(rect.h)};
}

/// Where a turned picture lands around its unturned top left corner, and the steps back into the
/// picture for each step across the window, in 1/65536 of a pixel. These are the rules of SDL's
/// software renderer, kept to the bit, so that a picture turned here is the one that SDL would
/// draw.
struct Turn {
    SDL_Rect box{};
    int sine = 0;
    int cosine = 0;
};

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

/// Fills `turn.box` of `into`, `pitch` pixels a row, with the picture turned smoothly about
/// `center`. Pixels that the picture does not cover are left clear.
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

} // namespace

std::size_t KeptCopies::Hash::operator()(const Key& key) const {
    std::size_t seed = std::hash<const void*>()(key.texture);
    for (const int value :
         {key.source.x, key.source.y, key.source.w, key.source.h, key.width, key.height}) {
        seed = combined(seed, static_cast<std::size_t>(value));
    }
    return seed;
}

std::size_t KeptCopies::Hash::operator()(const TurnedKey& key) const {
    return combined((*this)(static_cast<const Key&>(key)), std::hash<double>()(key.degrees));
}

void KeptCopies::age(const std::function<bool(SDL_Texture*)>& exists) {
    const std::uint64_t last = frame_++;
    const auto kept = [&](const auto& copy) {
        return copy.second.seen.last == last && exists(copy.first.texture);
    };
    // A copy drawn from only by the frame that made it did nothing but cost.
    const auto drop = [&](const Seen& seen) {
        inVain_ += seen.drawsWhenMade != 0 && seen.draws == seen.drawsWhenMade ? 1 : 0;
    };
    const auto ageAll = [&](auto& copies) {
        std::erase_if(copies, [&](const auto& copy) {
            if (kept(copy)) {
                return false;
            }
            drop(copy.second.seen);
            return true;
        });
    };
    ageAll(scaled_);
    ageAll(converted_);
    ageAll(stamps_);
    // The turns of a picture go with it: one that a frame does not show is turned another way
    // for the next.
    for (const auto& copy : unturned_) {
        if (!kept(copy)) {
            std::ranges::for_each(copy.second.turns, drop, &Turned::seen);
        }
    }
    ageAll(unturned_);
    std::erase_if(pictures_, [&](const auto& picture) { return picture.second.shown != last; });
}

void KeptCopies::shown(const Key& key, bool newSize) {
    auto [picture, isNew] = pictures_.try_emplace(wholeOf(key));
    Sizes& sizes = picture->second;
    if (isNew) {
        sizes.first = frame_;
    } else if (newSize && sizes.first != frame_) {
        sizes.resized = frame_;
    }
    sizes.shown = frame_;
}

bool KeptCopies::steady(const Key& key) const {
    const auto picture = pictures_.find(wholeOf(key));
    return picture == pictures_.end() || picture->second.resized == kNever ||
           frame_ - picture->second.resized > kSettling;
}

bool KeptCopies::worthMaking(const Key& key, const Seen& seen) const {
    return key.width * key.height >= kSmallest && steady(key) &&
           seen.steadyDraws - (seen.drawn == frame_ ? 1 : 0) >= 2;
}

void KeptCopies::drew(Seen& seen, bool steady) const {
    seen.last = frame_;
    if (seen.drawn != frame_) {
        seen.drawn = frame_;
        ++seen.draws;
        seen.steadyDraws += steady ? 1 : 0;
    }
}

void KeptCopies::noteMade(Seen& seen) {
    drew(seen);
    seen.drawsWhenMade = seen.draws;
    ++made_;
}

void KeptCopies::keep(SDL_Texture* texture, const SDL_Rect& source, SDL_Rect target, double degrees,
                      bool plain) {
    const Key key{.texture = texture, .source = source, .width = target.w, .height = target.h};
    if (degrees == 0) {
        wanted(plain && converts(texture) ? converted_ : scaled_, key).seen.last = frame_;
        return;
    }
    Unturned& unturned = wanted(unturned_, key);
    unturned.seen.last = frame_;
    for (Turned& turn : unturned.turns) {
        if (turn.degrees == degrees) {
            turn.seen.last = frame_;
        }
    }
    TurnedKey turned;
    static_cast<Key&>(turned) = key;
    turned.degrees = degrees;
    if (const auto stamp = stamps_.find(turned); stamp != stamps_.end()) {
        stamp->second.seen.last = frame_;
    }
}

bool KeptCopies::drawsFromCopy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                               bool plain) const {
    const Key key{.texture = texture, .source = source, .width = target.w, .height = target.h};
    const auto& copies = plain && converts(texture) ? converted_ : scaled_;
    const auto copy = copies.find(key);
    return copy != copies.end() && (copy->second.handle || worthMaking(key, copy->second.seen));
}

bool KeptCopies::holds(SDL_Texture* texture, const SDL_Rect& source) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return source.x >= 0 && source.y >= 0 && source.x + source.w <= width &&
           source.y + source.h <= height;
}

bool KeptCopies::scalesWhole(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                             SDL_Point outputSize, const SDL_Rect& clip) {
    // SDL scales a picture that runs off the output into a surface of its own, and cuts one that
    // only runs off the viewport as it scales it.
    const bool offOutput = target.x < 0 || target.y < 0 || target.x + target.w > outputSize.x ||
                           target.y + target.h > outputSize.y;
    SDL_Rect inside{};
    const bool inClip = SDL_IntersectRect(&target, &clip, &inside) == SDL_TRUE &&
                        SDL_RectEquals(&inside, &target) == SDL_TRUE;
    return holds(texture, source) && (offOutput || inClip);
}

bool KeptCopies::converts(SDL_Texture* texture) const {
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    return outputFormat_ != SDL_PIXELFORMAT_UNKNOWN && format != outputFormat_;
}

Handle<SDL_Texture, SDL_DestroyTexture> KeptCopies::scaledCopy(const Key& key, Uint32 format) {
    Handle<SDL_Texture, SDL_DestroyTexture> copy(
        SDL_CreateTexture(output_, format, SDL_TEXTUREACCESS_TARGET, key.width, key.height));
    if (!copy) {
        fail("cannot scale a picture");
    }
    // A new texture is clear.
    const PlainCopying plain(key.texture);
    SDL_SetRenderTarget(output_, copy.get());
    SDL_RenderCopy(output_, key.texture, &key.source, nullptr);
    // SDL gives the window back its viewport and clip.
    SDL_SetRenderTarget(output_, nullptr);
    return copy;
}

Handle<SDL_Texture, SDL_DestroyTexture> KeptCopies::convertedCopy(SDL_Texture* texture,
                                                                  const SDL_Rect* source) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    if (source != nullptr) {
        width = source->w;
        height = source->h;
    }
    Handle<SDL_Texture, SDL_DestroyTexture> copy(
        SDL_CreateTexture(output_, outputFormat_, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy) {
        fail("cannot convert a picture");
    }
    // Converted pixel by pixel, just as SDL converts it whenever it is drawn.
    const PlainCopying plain(texture);
    SDL_SetRenderTarget(output_, copy.get());
    SDL_RenderCopy(output_, texture, source, nullptr);
    SDL_SetRenderTarget(output_, nullptr);
    return copy;
}

void KeptCopies::drawScaled(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                            bool plain, bool uncut) {
    const Key key{.texture = texture, .source = source, .width = target.w, .height = target.h};
    const bool converted = plain && converts(texture);
    Scaled& copy = wanted(converted ? converted_ : scaled_, key);
    // A sprite drawn at a new size every frame, or a picture cut anew, as a fill bar is, would
    // make a copy every frame: one pays from the second frame in a row that shows the same. Nor is
    // a first frame kept waiting for copies. SDL draws the same without them, where nothing cuts
    // what it scales.
    const bool worth = worthMaking(key, copy.seen);
    drew(copy.seen, steady(key));
    if (!copy.handle && (!worth || uncut)) {
        SDL_RenderCopy(output_, texture, &source, &target);
        return;
    }
    if (!copy.handle) {
        const bool scaled = source.w != target.w || source.h != target.h;
        Uint32 format = 0;
        SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
        if (!converted) {
            copy.handle = scaledCopy(key, format);
        } else if (scaled) {
            copy.handle = convertedCopy(scaledCopy(key, format).get(), nullptr);
        } else {
            copy.handle = convertedCopy(texture, &source);
        }
        noteMade(copy.seen);
    }
    TextureLook::of(texture).applyTo(copy.handle.get());
    SDL_RenderCopy(output_, copy.handle.get(), nullptr, &target);
}

void KeptCopies::drawTurned(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                            double degrees) {
    const SDL_FRect floatingTarget = floating(target);
    TurnedKey key;
    key.texture = texture;
    key.source = source;
    key.width = target.w;
    key.height = target.h;
    key.degrees = degrees;
    if (turnOurselves(key, target, degrees)) {
        return;
    }
    Stamp& stamp = wanted(stamps_, key);
    const bool worth = worthMaking(key, stamp.seen);
    drew(stamp.seen, steady(key));
    if (!stamp.handle && !worth) {
        SDL_RenderCopyExF(output_, texture, &source, &floatingTarget, degrees, nullptr,
                          SDL_FLIP_NONE);
        return;
    }
    if (!stamp.handle) {
        makeStamp(key, stamp);
    }
    TextureLook::of(texture).applyTo(stamp.handle.get());
    const SDL_Point margin = stamp.margin;
    const SDL_Rect place{target.x - margin.x, target.y - margin.y, target.w + 2 * margin.x,
                         target.h + 2 * margin.y};
    SDL_RenderCopy(output_, stamp.handle.get(), nullptr, &place);
}

void KeptCopies::makeStamp(const TurnedKey& key, Stamp& stamp) {
    stamp.margin = marginOf(key.width, key.height);
    stamp.handle.reset(SDL_CreateTexture(
        output_, turnedFormat(key.texture, key.source, key.width, key.height),
        SDL_TEXTUREACCESS_TARGET, key.width + 2 * stamp.margin.x, key.height + 2 * stamp.margin.y));
    if (!stamp.handle) {
        fail("cannot turn a picture");
    }
    noteMade(stamp.seen);
    // Copied as it is, the turned picture is what SDL would blend onto the window, so that
    // blending the stamp gives the very same pixels. Tint and opacity come at that step.
    const PlainCopying plain(key.texture);
    SDL_SetRenderTarget(output_, stamp.handle.get());
    const SDL_FRect unturned{static_cast<float>(stamp.margin.x), static_cast<float>(stamp.margin.y),
                             static_cast<float>(key.width), static_cast<float>(key.height)};
    SDL_RenderCopyExF(output_, key.texture, &key.source, &unturned, key.degrees, nullptr,
                      SDL_FLIP_NONE);
    SDL_SetRenderTarget(output_, nullptr);
}

void KeptCopies::makeUnturned(const Key& key, Unturned& copy) {
    const Uint32 format = turnedFormat(key.texture, key.source, key.width, key.height);
    // SDL scales the picture as it would before turning it, into a picture of its own.
    const Handle<SDL_Texture, SDL_DestroyTexture> scaled = scaledCopy(key, format);
    const SDL_Point margin = marginOf(key.width, key.height);
    copy.side = std::max(key.width + 2 * margin.x, key.height + 2 * margin.y);
    copy.format = format;
    copy.pixels.resize(static_cast<std::size_t>(key.width) * key.height);
    SDL_SetRenderTarget(output_, scaled.get());
    const bool read = SDL_RenderReadPixels(output_, nullptr, format, copy.pixels.data(),
                                           key.width * static_cast<int>(sizeof(Uint32))) == 0;
    SDL_SetRenderTarget(output_, nullptr);
    if (!read) {
        copy.pixels.clear();
        fail("cannot turn a picture");
    }
    noteMade(copy.seen);
}

bool KeptCopies::turnOurselves(const Key& key, const SDL_Rect& target, double degrees) {
    SDL_Texture* texture = key.texture;
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blending);
    const int width = target.w;
    const int height = target.h;
    // SDL turns quarter turns by another rule, and tints before turning where it does not blend.
    const bool quarter = static_cast<int>(degrees / 90) == degrees / 90;
    if (quarter || (blending != SDL_BLENDMODE_BLEND && blending != SDL_BLENDMODE_ADD) ||
        width <= 0 || height <= 0) {
        return false;
    }
    Unturned& unturned = wanted(unturned_, key);
    const bool worth = worthMaking(key, unturned.seen);
    drew(unturned.seen, steady(key));
    if (unturned.pixels.empty() && !worth) {
        const SDL_FRect floatingTarget = floating(target);
        SDL_RenderCopyExF(output_, texture, &key.source, &floatingTarget, degrees, nullptr,
                          SDL_FLIP_NONE);
        return true;
    }
    if (unturned.pixels.empty()) {
        makeUnturned(key, unturned);
    }
    const SDL_FPoint center{static_cast<float>(width) / 2.0F, static_cast<float>(height) / 2.0F};
    const Turn turn = turnOf(width, height, degrees, center);
    if (turn.box.w > unturned.side || turn.box.h > unturned.side) {
        return false;
    }
    std::vector<Turned>& turns = unturned.turns;
    auto turned = std::ranges::find(turns, degrees, &Turned::degrees);
    if (turned == turns.end()) {
        // One that no sprite of this frame shows yet is turned again.
        turned = std::ranges::find_if(turns,
                                      [&](const Turned& turn) { return turn.seen.last != frame_; });
    }
    if (turned == turns.end()) {
        turned = turns.insert(turns.end(), Turned{});
        turned->texture.reset(SDL_CreateTexture(
            output_, unturned.format, SDL_TEXTUREACCESS_STREAMING, unturned.side, unturned.side));
        if (!turned->texture) {
            turns.pop_back();
            fail("cannot turn a picture");
        }
        noteMade(turned->seen);
    }
    drew(turned->seen);
    const SDL_Rect room{0, 0, turn.box.w, turn.box.h};
    if (turned->degrees != degrees) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(turned->texture.get(), &room, &pixels, &pitch) != 0) {
            fail("cannot turn a picture");
        }
        turnInto(unturned.pixels.data(), width, height, turn, center, static_cast<Uint32*>(pixels),
                 pitch / static_cast<int>(sizeof(Uint32)));
        SDL_UnlockTexture(turned->texture.get());
        turned->degrees = degrees;
    }
    TextureLook::of(texture).applyTo(turned->texture.get());
    const SDL_Rect place{target.x + turn.box.x, target.y + turn.box.y, turn.box.w, turn.box.h};
    SDL_RenderCopy(output_, turned->texture.get(), &room, &place);
    return true;
}

} // namespace engine
