#include "GameTest.h"

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/render/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Picture.h"

#include <SDL.h>

namespace plovix {
namespace {

using Drawing = StageTest;

/// A software renderer's own surface, of the game's height.
struct Output {
    Output(Uint32 format, int width)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, 1024, 32, format)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {}

    std::vector<std::uint32_t> pixels() const {
        SDL_RenderFlush(renderer.get());
        const auto* first = static_cast<const std::uint32_t*>(surface->pixels);
        return {first, first + static_cast<std::ptrdiff_t>(surface->w) * surface->h};
    }

    Handle<SDL_Surface, SDL_FreeSurface> surface;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

/// The frame that SDL's software renderer draws when it is handed every sprite on its own, in
/// the middle of an output that may be wider than the game.
std::vector<std::uint32_t> DrawnOneByOne(Uint32 format = SDL_PIXELFORMAT_ARGB8888,
                                         int width = 768) {
    const Output output(format, width);
    SDL_Renderer* renderer = output.renderer.get();
    const SDL_Rect letterbox{(width - 768) / 2, 0, 768, 1024};
    SDL_RenderSetViewport(renderer, &letterbox);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, kOpaque);
    SDL_RenderClear(renderer);

    DrawList list;
    list.reset(kTablet, 1);
    director().draw(list);
    std::vector<Handle<SDL_Texture, SDL_DestroyTexture>> textures;
    for (const Sprite& sprite : list.sprites()) {
        SDL_Texture* texture =
            textures
                .emplace_back(SDL_CreateTextureFromSurface(renderer, sprite.image->pixels().get()))
                .get();
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, sprite.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, sprite.color.red, sprite.color.green, sprite.color.blue);
        SDL_SetTextureAlphaMod(texture, sprite.opacity);
        const Rect& part = sprite.part;
        const SDL_Rect source{static_cast<int>(std::lround(part.left)),
                              static_cast<int>(std::lround(sprite.image->size().height - part.top)),
                              static_cast<int>(std::lround(part.width())),
                              static_cast<int>(std::lround(part.height()))};
        // Whole pixels, as the renderer puts them on a software output.
        const SDL_FRect target{std::round(sprite.box.left + 0.01F),
                               std::round(1024 - sprite.box.top + 0.01F),
                               std::round(sprite.box.width()), std::round(sprite.box.height())};
        SDL_RenderCopyExF(renderer, texture, &source, &target, sprite.rotation, nullptr,
                          SDL_FLIP_NONE);
    }
    return output.pixels();
}

/// Sprites as they are given, in the window's own terms.
class Sprites : public Node {
public:
    void draw(DrawList& list, const Transform& /*toWindow*/) const override {
        for (const Sprite& sprite : shown) {
            list.add(sprite);
        }
    }

    std::vector<Sprite> shown;
};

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

TEST_F(Drawing, PicturesTurnedFurtherEveryFrameLookAsSdlTurnsThem) {
    const std::shared_ptr<const Image> cube = assets().image("game_5_cube.png");
    const Size size = cube->size();
    const Rect whole = Rect::of(size);
    const Rect corner{0, 0, size.width / 2, size.height / 2};
    struct Turned {
        float degrees;
        Rect part;
        Rect box;
        Color color;
        std::uint8_t opacity;
        bool additive;
    };
    const Turned kTurned[] = {
        // At its own size, scaled down and up, and cut.
        {17, whole, Rect::around({150, 850}, size), {255, 255, 255}, kOpaque, false},
        {-41.5F,
         whole,
         Rect::around({420, 860}, {size.width * 0.7F, size.height * 0.55F}),
         {90, 200, 255},
         150,
         false},
        {123,
         whole,
         Rect::around({260, 560}, {size.width * 1.6F, size.height * 1.6F}),
         {255, 255, 255},
         kOpaque,
         false},
        {250,
         corner,
         Rect::around({560, 520}, {size.width / 2, size.height / 2}),
         {255, 120, 0},
         kOpaque,
         false},
        {33, whole, Rect::around({600, 300}, size), {255, 255, 255}, 200, true},
        // Over the window's left and bottom edges.
        {71,
         whole,
         Rect::around({8, 10}, {size.width * 0.9F, size.height * 0.9F}),
         {255, 255, 255},
         kOpaque,
         false}};
    auto* sprites = node->add<Sprites>();
    for (const Turned& turned : kTurned) {
        sprites->shown.push_back({.image = cube.get(),
                                  .part = turned.part,
                                  .color = turned.color,
                                  .opacity = turned.opacity,
                                  .additive = turned.additive,
                                  .box = turned.box,
                                  .rotation = turned.degrees});
    }

    // A window's surface has no alpha, and one wider than the game leaves bars at its sides.
    for (const auto& [format, width] :
         {std::pair{SDL_PIXELFORMAT_ARGB8888, 768}, {SDL_PIXELFORMAT_RGB888, 968}}) {
        for (Sprite& sprite : sprites->shown) {
            sprite.rotation = kTurned[&sprite - sprites->shown.data()].degrees;
        }
        const Output output(format, width);
        engine::Renderer renderer(*output.renderer, kTablet);
        for (int frame = 0; frame < 3; ++frame) {
            renderer.clear();
            renderer.draw(director());
            ASSERT_TRUE(std::ranges::equal(output.pixels(), DrawnOneByOne(format, width)))
                << SDL_GetPixelFormatName(format) << ", frame " << frame;
            // Turned on, as a wheel is, so that no turn is seen twice.
            for (Sprite& sprite : sprites->shown) {
                sprite.rotation += 7.25F;
            }
        }
    }
}

} // namespace
} // namespace plovix
