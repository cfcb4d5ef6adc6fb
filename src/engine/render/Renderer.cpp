#include "engine/render/Renderer.h"

#include "engine/Error.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

#include <cmath>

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
    // A stamp lasts while a frame after another shows it, and never outlives its picture.
    std::erase_if(stamps_, [&](const Stamp& stamp) {
        return !stamp.used ||
               std::none_of(textures_.begin(), textures_.end(), [&](const auto& entry) {
                   return entry.second.handle.get() == stamp.texture;
               });
    });
    for (Stamp& stamp : stamps_) {
        stamp.used = false;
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
    const auto stamp = std::find_if(stamps_.begin(), stamps_.end(), [&](const Stamp& seen) {
        return seen.texture == texture && SDL_RectEquals(&seen.source, &source) &&
               seen.width == width && seen.height == height && seen.degrees == degrees;
    });
    if (stamp == stamps_.end()) {
        // A stamp pays from the second time that a picture is turned the same way.
        stamps_.push_back({.texture = texture,
                           .source = source,
                           .width = width,
                           .height = height,
                           .degrees = degrees,
                           .handle = {},
                           .margin = {},
                           .used = true});
        SDL_RenderCopyExF(output_, texture, &source, &target, degrees, nullptr, SDL_FLIP_NONE);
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

} // namespace engine
