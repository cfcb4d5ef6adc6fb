#include "engine/render/Renderer.h"

#include "engine/Error.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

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

bool isOpaque(const SDL_Surface& surface) {
    const auto* pixels = static_cast<const SDL_Color*>(surface.pixels);
    return std::all_of(pixels, pixels + static_cast<std::ptrdiff_t>(surface.w) * surface.h,
                       [](SDL_Color pixel) { return pixel.a == kOpaque; });
}

} // namespace

Renderer::Renderer(SDL_Renderer& output, Size window) : output_(&output), window_(window) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(output_, &info);
    wholePixelsOnly_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(output_, SDL_BLENDMODE_BLEND);
}

void Renderer::clear() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(output_, &width, &height);
    scale_ = std::min(static_cast<float>(width) / window_.width,
                      static_cast<float>(height) / window_.height);
    viewport_.w = rounded(window_.width * scale_);
    viewport_.h = rounded(window_.height * scale_);
    viewport_.x = (width - viewport_.w) / 2;
    viewport_.y = (height - viewport_.h) / 2;

    SDL_RenderSetViewport(output_, &viewport_);
    SDL_SetRenderDrawColor(output_, 0, 0, 0, kOpaque);
    SDL_RenderClear(output_);
}

Point Renderer::toWindow(Point pixel) const {
    return {(pixel.x - static_cast<float>(viewport_.x)) / scale_,
            window_.height - (pixel.y - static_cast<float>(viewport_.y)) / scale_};
}

void Renderer::draw(const Director& director) {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.image.expired(); });
    // A turned copy lasts while a frame after another shows it, and never outlives its picture.
    const auto gone = [&](const auto& copy) {
        return !copy.used ||
               std::none_of(textures_.begin(), textures_.end(), [&](const auto& entry) {
                   return entry.second.handle.get() == copy.texture;
               });
    };
    std::erase_if(stamps_, gone);
    std::erase_if(unturned_, gone);
    for (Stamp& stamp : stamps_) {
        stamp.used = false;
    }
    for (Unturned& unturned : unturned_) {
        unturned.used = false;
    }
    list_.reset(window_, scale_);
    director.draw(list_);

    // What lies behind an opaque picture that fills the window need not be drawn, nor decoded.
    const std::vector<Sprite>& sprites = list_.sprites();
    const auto cover = std::find_if(sprites.rbegin(), sprites.rend(), [&](const Sprite& sprite) {
        return sprite.opacity == kOpaque && sprite.rotation == 0 && !sprite.additive &&
               sprite.box.contains({0.5F, 0.5F}) &&
               sprite.box.contains({window_.width - 0.5F, window_.height - 0.5F}) &&
               textureOf(*sprite.image).opaque;
    });
    std::for_each(cover == sprites.rend() ? sprites.begin() : std::prev(cover.base()),
                  sprites.end(), [&](const Sprite& sprite) { draw(sprite); });

    if (list_.darkness > 0) {
        SDL_SetRenderDrawColor(output_, 0, 0, 0, rounded(list_.darkness * kOpaque));
        SDL_RenderFillRect(output_, nullptr);
    }
}

const Renderer::Texture& Renderer::textureOf(const Image& image) {
    Texture& texture = textures_[&image];
    if (!texture.handle) {
        const Surface pixels = image.pixels();
        texture.handle.reset(SDL_CreateTextureFromSurface(output_, pixels.get()));
        if (!texture.handle) {
            throw Error("cannot draw " + image.name() + ": " + SDL_GetError());
        }
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
        texture.image = image.weak_from_this();
        texture.opaque = isOpaque(*pixels);
    }
    return texture;
}

void Renderer::draw(const Sprite& sprite) {
    const Texture& texture = textureOf(*sprite.image);
    SDL_Texture* handle = texture.handle.get();
    const bool solid = texture.opaque && sprite.opacity == kOpaque && sprite.rotation == 0;
    SDL_SetTextureBlendMode(handle, sprite.additive ? SDL_BLENDMODE_ADD
                                    : solid         ? SDL_BLENDMODE_NONE
                                                    : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, sprite.color.red, sprite.color.green, sprite.color.blue);
    SDL_SetTextureAlphaMod(handle, sprite.opacity);

    const Rect& part = sprite.part;
    const SDL_Rect source{rounded(part.left), rounded(sprite.image->size().height - part.top),
                          rounded(part.width()), rounded(part.height())};
    SDL_FRect target{sprite.box.left * scale_, (window_.height - sprite.box.top) * scale_,
                     sprite.box.width() * scale_, sprite.box.height() * scale_};
    if (sprite.crisp || wholePixelsOnly_) {
        // Off the halfway mark, so that the glyphs of a line all round the same way.
        constexpr float kNudge = 0.01F;
        target = {std::round(target.x + kNudge), std::round(target.y + kNudge),
                  std::round(target.w), std::round(target.h)};
    }
    if (wholePixelsOnly_ && sprite.rotation != 0) {
        drawTurned(handle, source, target, sprite.rotation);
    } else {
        SDL_RenderCopyExF(output_, handle, &source, &target, sprite.rotation, nullptr,
                          SDL_FLIP_NONE);
    }
}

/// The format that SDL turns a picture in, which decides how it is blended: a picture as it is
/// where it can, and otherwise its scaled copy.
Uint32 Renderer::turnedFormat(SDL_Texture* texture, const SDL_Rect& source, int width, int height) {
    Uint32 format = 0;
    SDL_Rect whole{};
    SDL_QueryTexture(texture, &format, nullptr, &whole.w, &whole.h);
    const bool asItIs = SDL_RectEquals(&source, &whole) && width == whole.w && height == whole.h &&
                        SDL_BITSPERPIXEL(format) == 32 &&
                        SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888 &&
                        SDL_ISPIXELFORMAT_ALPHA(format);
    return asItIs ? format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

void Renderer::drawTurned(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                          double degrees) {
    const int width = rounded(target.w);
    const int height = rounded(target.h);
    const Scaled drawn{.texture = texture, .source = source, .width = width, .height = height};
    const auto stamp = std::find_if(stamps_.begin(), stamps_.end(), [&](const Stamp& seen) {
        return seen.isOf(drawn) && seen.degrees == degrees;
    });
    if (stamp == stamps_.end()) {
        // A stamp pays from the second time that a picture is turned the same way.
        Stamp& seen = stamps_.emplace_back();
        static_cast<Scaled&>(seen) = drawn;
        seen.degrees = degrees;
        seen.used = true;
        turnOnce(texture, source, target, degrees);
        return;
    }
    stamp->used = true;
    if (!stamp->handle) {
        makeStamp(*stamp);
    }
    TextureLook::of(texture).applyTo(stamp->handle.get());
    const SDL_Point margin = stamp->margin;
    const SDL_Rect place{static_cast<int>(target.x) - margin.x,
                         static_cast<int>(target.y) - margin.y, width + 2 * margin.x,
                         height + 2 * margin.y};
    SDL_RenderCopy(output_, stamp->handle.get(), nullptr, &place);
}

namespace {

/// Room around a picture for any turn: the turned picture fits in a square as wide as its
/// diagonal, and SDL may round a pixel either way.
SDL_Point marginOf(int width, int height) {
    const int side = static_cast<int>(std::ceil(std::hypot(width, height))) + 2;
    return {(side - width + 1) / 2, (side - height + 1) / 2};
}

} // namespace

void Renderer::makeStamp(Stamp& stamp) {
    stamp.margin = marginOf(stamp.width, stamp.height);
    stamp.handle.reset(SDL_CreateTexture(
        output_, turnedFormat(stamp.texture, stamp.source, stamp.width, stamp.height),
        SDL_TEXTUREACCESS_TARGET, stamp.width + 2 * stamp.margin.x,
        stamp.height + 2 * stamp.margin.y));
    if (!stamp.handle) {
        throw Error(std::string("cannot turn a picture: ") + SDL_GetError());
    }
    // Copied as it is, the turned picture is what SDL would blend onto the window, so that
    // blending the stamp gives the very same pixels. Tint and opacity come at that step.
    const TextureLook look = TextureLook::of(stamp.texture);
    TextureLook{kOpaque, kOpaque, kOpaque, kOpaque, SDL_BLENDMODE_NONE}.applyTo(stamp.texture);
    SDL_SetRenderTarget(output_, stamp.handle.get());
    SDL_SetRenderDrawColor(output_, 0, 0, 0, 0);
    SDL_RenderClear(output_);
    const SDL_FRect unturned{static_cast<float>(stamp.margin.x), static_cast<float>(stamp.margin.y),
                             static_cast<float>(stamp.width), static_cast<float>(stamp.height)};
    SDL_RenderCopyExF(output_, stamp.texture, &stamp.source, &unturned, stamp.degrees, nullptr,
                      SDL_FLIP_NONE);
    SDL_SetRenderTarget(output_, nullptr);
    SDL_RenderSetViewport(output_, &viewport_);
    look.applyTo(stamp.texture);
}

namespace {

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

/// A pixel blended between four neighbours by the fractions `across` and `down` of 65536, each
/// step rounded down.
Uint32 mixed(const Uint32* topLeft, int width, int across, int down) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(topLeft)), zero);
    const __m128i lower =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(topLeft + width)), zero);
    // Left and right columns, top and bottom rows side by side.
    const __m128i rows =
        between(_mm_unpacklo_epi64(upper, lower), _mm_unpackhi_epi64(upper, lower), across);
    const __m128i pixel = between(rows, _mm_srli_si128(rows, 8), down);
    return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel)));
}

#else

/// The four channels of a pixel, side by side, so that they are blended at once.
using Channels = int __attribute__((vector_size(16)));
using ChannelBytes = std::uint8_t __attribute__((vector_size(4)));

Channels channelsOf(Uint32 pixel) {
    ChannelBytes bytes;
    std::memcpy(&bytes, &pixel, sizeof pixel);
    return __builtin_convertvector(bytes, Channels);
}

/// A pixel blended between four neighbours by the fractions `across` and `down` of 65536, each
/// step rounded down.
Uint32 mixed(const Uint32* topLeft, int width, int across, int down) {
    const Channels upper = channelsOf(topLeft[0]);
    const Channels lower = channelsOf(topLeft[width]);
    const Channels top = (((channelsOf(topLeft[1]) - upper) * across) >> 16) + upper;
    const Channels bottom = (((channelsOf(topLeft[width + 1]) - lower) * across) >> 16) + lower;
    const auto bytes = __builtin_convertvector((((bottom - top) * down) >> 16) + top, ChannelBytes);
    Uint32 pixel = 0;
    std::memcpy(&pixel, &bytes, sizeof pixel);
    return pixel;
}

#endif

/// Fills `turn.box` of `into`, `pitch` pixels a row, with the picture turned smoothly about
/// `center`. Pixels that the picture does not cover are left clear.
void turnInto(const Uint32* picture, int width, int height, const Turn& turn, SDL_FPoint center,
              Uint32* into, int pitch) {
    constexpr int kHalf = 1 << 15;
    const int centerX = static_cast<int>(center.x * 65536.0);
    const int centerY = static_cast<int>(center.y * 65536.0);
    // A pixel needs its neighbours to the right and below.
    const auto lastX = static_cast<unsigned>(width - 1);
    const auto lastY = static_cast<unsigned>(height - 1);
    for (int row = 0; row < turn.box.h; ++row) {
        const double across = turn.box.x + 0.5 - center.x;
        const double down = turn.box.y + row + 0.5 - center.y;
        int x = static_cast<int>((turn.cosine * across - turn.sine * down) + centerX - kHalf);
        int y = static_cast<int>((turn.sine * across + turn.cosine * down) + centerY - kHalf);
        Uint32* out = into + static_cast<std::ptrdiff_t>(row) * pitch;
        for (int column = 0; column < turn.box.w; ++column, x += turn.cosine, y += turn.sine) {
            const int pictureX = x >> 16;
            const int pictureY = y >> 16;
            if (static_cast<unsigned>(pictureX) >= lastX ||
                static_cast<unsigned>(pictureY) >= lastY) {
                out[column] = 0;
                continue;
            }
            out[column] = mixed(picture + static_cast<std::ptrdiff_t>(pictureY) * width + pictureX,
                                width, x & 0xFFFF, y & 0xFFFF);
        }
    }
}

} // namespace

Renderer::Unturned& Renderer::unturnedOf(SDL_Texture* texture, const SDL_Rect& source, int width,
                                         int height) {
    const Scaled drawn{.texture = texture, .source = source, .width = width, .height = height};
    const auto seen = std::find_if(unturned_.begin(), unturned_.end(),
                                   [&](const Unturned& copy) { return copy.isOf(drawn); });
    if (seen != unturned_.end()) {
        seen->used = true;
        return *seen;
    }
    Unturned& copy = unturned_.emplace_back();
    static_cast<Scaled&>(copy) = drawn;
    copy.used = true;
    const Uint32 format = turnedFormat(texture, source, width, height);
    // SDL scales the picture as it would before turning it, into a picture of its own.
    const Handle<SDL_Texture, SDL_DestroyTexture> scaled(
        SDL_CreateTexture(output_, format, SDL_TEXTUREACCESS_TARGET, width, height));
    const SDL_Point margin = marginOf(width, height);
    copy.side = std::max(width + 2 * margin.x, height + 2 * margin.y);
    copy.turned.reset(
        SDL_CreateTexture(output_, format, SDL_TEXTUREACCESS_STREAMING, copy.side, copy.side));
    if (!scaled || !copy.turned) {
        throw Error(std::string("cannot turn a picture: ") + SDL_GetError());
    }
    const TextureLook look = TextureLook::of(texture);
    TextureLook{kOpaque, kOpaque, kOpaque, kOpaque, SDL_BLENDMODE_NONE}.applyTo(texture);
    SDL_SetRenderTarget(output_, scaled.get());
    SDL_SetRenderDrawColor(output_, 0, 0, 0, 0);
    SDL_RenderClear(output_);
    SDL_RenderCopy(output_, texture, &source, nullptr);
    copy.pixels.resize(static_cast<std::size_t>(width) * height);
    const bool read = SDL_RenderReadPixels(output_, nullptr, format, copy.pixels.data(),
                                           width * static_cast<int>(sizeof(Uint32))) == 0;
    SDL_SetRenderTarget(output_, nullptr);
    SDL_RenderSetViewport(output_, &viewport_);
    look.applyTo(texture);
    if (!read) {
        throw Error(std::string("cannot turn a picture: ") + SDL_GetError());
    }
    return copy;
}

void Renderer::turnOnce(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                        double degrees) {
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blending);
    const int width = static_cast<int>(target.w);
    const int height = static_cast<int>(target.h);
    const SDL_FPoint center{target.w / 2.0F, target.h / 2.0F};
    const Turn turn = turnOf(width, height, degrees, center);
    // SDL turns quarter turns by another rule, and tints before turning where it does not blend.
    const bool quarter = static_cast<int>(degrees / 90) == degrees / 90;
    if (quarter || (blending != SDL_BLENDMODE_BLEND && blending != SDL_BLENDMODE_ADD) ||
        width <= 0 || height <= 0) {
        SDL_RenderCopyExF(output_, texture, &source, &target, degrees, nullptr, SDL_FLIP_NONE);
        return;
    }
    Unturned& unturned = unturnedOf(texture, source, width, height);
    if (turn.box.w > unturned.side || turn.box.h > unturned.side) {
        SDL_RenderCopyExF(output_, texture, &source, &target, degrees, nullptr, SDL_FLIP_NONE);
        return;
    }
    const SDL_Rect room{0, 0, turn.box.w, turn.box.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(unturned.turned.get(), &room, &pixels, &pitch) != 0) {
        throw Error(std::string("cannot turn a picture: ") + SDL_GetError());
    }
    turnInto(unturned.pixels.data(), width, height, turn, center, static_cast<Uint32*>(pixels),
             pitch / static_cast<int>(sizeof(Uint32)));
    SDL_UnlockTexture(unturned.turned.get());
    TextureLook::of(texture).applyTo(unturned.turned.get());
    const SDL_Rect place{static_cast<int>(target.x) + turn.box.x,
                         static_cast<int>(target.y) + turn.box.y, turn.box.w, turn.box.h};
    SDL_RenderCopy(output_, unturned.turned.get(), &room, &place);
}

} // namespace engine
