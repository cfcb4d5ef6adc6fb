#include "engine/render/Renderer.h"

#include "engine/Error.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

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
    SDL_RenderCopyExF(output_, handle, &source, &target, sprite.rotation, nullptr, SDL_FLIP_NONE);
}

} // namespace engine
