#include "GameTest.h"

#include "engine/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/Picture.h"

#include <SDL.h>

namespace plovix {
namespace {

using Drawing = StageTest;

/// The frame that SDL's software renderer draws when it is handed every sprite on its own.
std::vector<std::uint32_t> DrawnOneByOne() {
    const Handle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_ARGB8888));
    const Handle<SDL_Renderer, SDL_DestroyRenderer> output(
        SDL_CreateSoftwareRenderer(surface.get()));
    SDL_SetRenderDrawColor(output.get(), 0, 0, 0, kOpaque);
    SDL_RenderClear(output.get());

    DrawList list;
    list.reset(kTablet, 1);
    director().draw(list);
    std::vector<Handle<SDL_Texture, SDL_DestroyTexture>> textures;
    for (const Sprite& sprite : list.sprites()) {
        SDL_Texture* texture = textures
                                   .emplace_back(SDL_CreateTextureFromSurface(
                                       output.get(), sprite.image->pixels().get()))
                                   .get();
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, sprite.color.red, sprite.color.green, sprite.color.blue);
        SDL_SetTextureAlphaMod(texture, sprite.opacity);
        // Whole pixels, as the renderer puts them on a software output.
        const SDL_FRect target{std::round(sprite.box.left + 0.01F),
                               std::round(1024 - sprite.box.top + 0.01F),
                               std::round(sprite.box.width()), std::round(sprite.box.height())};
        SDL_RenderCopyExF(output.get(), texture, nullptr, &target, sprite.rotation, nullptr,
                          SDL_FLIP_NONE);
    }
    SDL_RenderPresent(output.get());
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    return {pixels, pixels + 768 * 1024};
}

TEST_F(Drawing, TurnedPicturesLookExactlyAsIfEachWereTurnedOnItsOwn) {
    struct Turned {
        float degrees;
        float scale;
        Color color;
        std::uint8_t opacity;
    };
    // The first three share one turned copy; the fourth is drawn at its own size.
    constexpr Turned kTurned[] = {
        {30, 0.6F, {255, 255, 255}, kOpaque}, {30, 0.6F, {255, 0, 0}, kOpaque},
        {30, 0.6F, {40, 200, 90}, 100},       {90, 1, {255, 255, 255}, kOpaque},
        {200.5F, 1.3F, {255, 255, 255}, 180}, {-7, 0.35F, {90, 90, 255}, kOpaque}};
    for (std::size_t i = 0; i < std::size(kTurned); ++i) {
        auto* picture = node->add<Picture>("game_5_cube.png");
        picture->setPosition({130 + 95 * static_cast<float>(i), 200 + 130 * static_cast<float>(i)});
        picture->setRotation(kTurned[i].degrees);
        picture->setScale(kTurned[i].scale);
        picture->setColor(kTurned[i].color);
        picture->setOpacity(kTurned[i].opacity);
    }

    Canvas canvas(kTablet);
    for (int frame = 0; frame < 2; ++frame) {
        // The second frame draws from the copies that the first one made.
        canvas.draw(director());
        const std::span<const std::uint32_t> ours = canvas.pixels();
        ASSERT_TRUE(std::ranges::equal(ours, DrawnOneByOne())) << "frame " << frame;
    }
}

} // namespace
} // namespace plovix
