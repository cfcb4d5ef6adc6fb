#include "GameTest.h"

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/render/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Picture.h"

#include <SDL.h>

#include <map>

namespace plovix {
namespace {

using Drawing = StageTest;

/// A software renderer's own surface, of the game's height unless told otherwise.
struct Output {
    Output(Uint32 format, int width, int height = 1024)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {}

    /// What it shows: the byte that a format without alpha leaves unused is nobody's, and SDL
    /// fills it as it goes.
    std::vector<std::uint32_t> pixels() const {
        SDL_RenderFlush(renderer.get());
        const SDL_PixelFormat& format = *surface->format;
        const std::uint32_t shown = format.Rmask | format.Gmask | format.Bmask | format.Amask;
        const auto* first = static_cast<const std::uint32_t*>(surface->pixels);
        std::vector<std::uint32_t> pixels(first, first + static_cast<std::ptrdiff_t>(surface->w) *
                                                             surface->h);
        std::ranges::for_each(pixels, [shown](std::uint32_t& pixel) { pixel &= shown; });
        return pixels;
    }

    Handle<SDL_Surface, SDL_FreeSurface> surface;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

/// Textures for the pictures that a reference frame shows, kept from frame to frame.
class ReferenceTextures {
public:
    struct Texture {
        std::shared_ptr<const Image> image;
        Handle<SDL_Texture, SDL_DestroyTexture> handle;
        bool opaque = false;
    };

    const Texture& of(SDL_Renderer* renderer, const Sprite& sprite) {
        Texture& texture = textures_[sprite.image];
        if (!texture.handle) {
            const Surface pixels = sprite.image->pixels();
            texture.image = sprite.image->shared_from_this();
            texture.handle.reset(SDL_CreateTextureFromSurface(renderer, pixels.get()));
            SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
            const auto* first = static_cast<const SDL_Color*>(pixels->pixels);
            texture.opaque = std::all_of(first, first + pixels->w * pixels->h,
                                         [](SDL_Color pixel) { return pixel.a == kOpaque; });
        }
        return texture;
    }

private:
    std::map<const Image*, Texture> textures_;
};

/// The frame that SDL's software renderer draws when it is handed every sprite of the stage on
/// its own: the game fitted to the middle of the output, whole pixels, and the fade on top.
void DrawOneByOne(SDL_Renderer* renderer, ReferenceTextures& textures) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const Size game = director().windowSize();
    const float scale =
        std::min(static_cast<float>(width) / game.width, static_cast<float>(height) / game.height);
    SDL_Rect viewport{0, 0, static_cast<int>(std::lround(game.width * scale)),
                      static_cast<int>(std::lround(game.height * scale))};
    viewport.x = (width - viewport.w) / 2;
    viewport.y = (height - viewport.h) / 2;
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, kOpaque);
    SDL_RenderClear(renderer);

    DrawList list;
    list.reset(game, scale);
    director().draw(list);
    for (const Sprite& sprite : list.sprites()) {
        const ReferenceTextures::Texture& drawn = textures.of(renderer, sprite);
        SDL_Texture* texture = drawn.handle.get();
        SDL_SetTextureBlendMode(texture,
                                sprite.additive ? SDL_BLENDMODE_ADD
                                : drawn.opaque && sprite.opacity == kOpaque && sprite.rotation == 0
                                    ? SDL_BLENDMODE_NONE
                                    : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, sprite.color.red, sprite.color.green, sprite.color.blue);
        SDL_SetTextureAlphaMod(texture, sprite.opacity);
        const Rect& part = sprite.part;
        const SDL_Rect source{static_cast<int>(std::lround(part.left)),
                              static_cast<int>(std::lround(sprite.image->size().height - part.top)),
                              static_cast<int>(std::lround(part.width())),
                              static_cast<int>(std::lround(part.height()))};
        // Whole pixels, as the renderer puts them on a software output.
        const SDL_FRect target{std::round(sprite.box.left * scale + 0.01F),
                               std::round((game.height - sprite.box.top) * scale + 0.01F),
                               std::round(sprite.box.width() * scale),
                               std::round(sprite.box.height() * scale)};
        SDL_RenderCopyExF(renderer, texture, &source, &target, sprite.rotation, nullptr,
                          SDL_FLIP_NONE);
    }
    if (list.darkness > 0) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0,
                               static_cast<Uint8>(std::lround(list.darkness * kOpaque)));
        SDL_RenderFillRect(renderer, nullptr);
    }
}

std::vector<std::uint32_t> DrawnOneByOne(Uint32 format = SDL_PIXELFORMAT_ARGB8888,
                                         int width = 768) {
    const Output output(format, width);
    ReferenceTextures textures;
    DrawOneByOne(output.renderer.get(), textures);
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
            renderer.startFrame();
            renderer.draw(director());
            renderer.finishFrame();
            ASSERT_TRUE(std::ranges::equal(output.pixels(), DrawnOneByOne(format, width)))
                << SDL_GetPixelFormatName(format) << ", frame " << frame;
            // Turned on, as a wheel is, so that no turn is seen twice.
            for (Sprite& sprite : sprites->shown) {
                sprite.rotation += 7.25F;
            }
        }
    }
}

/// A window's kind of output, drawn by the renderer frame after frame and by SDL afresh.
struct Drawings {
    Drawings(Uint32 format, int width, int height)
        : window(format, width, height),
          renderer(*window.renderer, kTablet, format, [this] { return window.surface.get(); }),
          whole(format, width, height), stage(assets()) {
        stage.setView(View{"dialogs", kTablet});
        stage.runWithScene(std::make_shared<Scene>());
    }

    /// Draws a frame in two parts, as the desktop draws the game and its dialogs.
    std::span<const SDL_Rect> Draw() {
        renderer.startFrame();
        renderer.draw(director());
        renderer.draw(stage);
        return renderer.finishFrame();
    }

    std::int64_t Area() const { return std::int64_t{window.surface->w} * window.surface->h; }

    Output window;
    engine::Renderer renderer;
    Output whole;
    ReferenceTextures textures;
    Director stage;
};

TEST_F(Drawing, KeepsItsCopiesWhileAFrameShowsThem) {
    const std::shared_ptr<const Image> cube = assets().image("game_5_cube.png");
    const Rect all = Rect::of(cube->size());
    auto* sprites = node->add<Sprites>();
    const auto show = [&](Rect part, Rect box, float degrees, std::uint8_t opacity) {
        sprites->shown.push_back({.image = cube.get(),
                                  .part = part,
                                  .opacity = opacity,
                                  .box = box,
                                  .rotation = degrees});
    };
    // Scaled, cut and scaled, at its own size but of another format, and turned twice alike.
    show(all, Rect::around({150, 850}, {cube->size().width * 0.7F, cube->size().height * 0.7F}), 0,
         kOpaque);
    show({0, 0, all.width() / 2, all.height()}, Rect::around({450, 850}, {60, 140}), 0, 200);
    show(all, Rect::around({200, 400}, cube->size()), 0, kOpaque);
    show(all, Rect::around({500, 400}, cube->size()), 25, kOpaque);
    show(all, Rect::around({500, 150}, cube->size()), 25, 120);
    auto* fading = node->add<Picture>("default_bg.png");
    fading->setPosition({384, 512});
    fading->setOpacity(1);

    Drawings drawings(SDL_PIXELFORMAT_RGB888, 745, 993);
    // SDL draws the pictures as they come, and the copies come with the fifth frame that draws
    // them alike.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(drawings.renderer.copiesMade(), 0U) << "frame " << frame;
        fading->setOpacity(static_cast<std::uint8_t>(1 + frame));
        drawings.Draw();
    }
    const std::size_t made = drawings.renderer.copiesMade();
    EXPECT_GE(made, 4U);
    for (int frame = 0; frame < 4; ++frame) {
        // A frame that changes one thing draws from the copies of all the others.
        fading->setOpacity(static_cast<std::uint8_t>(6 + frame));
        EXPECT_THAT(drawings.Draw(), Not(IsEmpty()));
        EXPECT_EQ(drawings.renderer.copiesMade(), made) << "frame " << frame;
    }
    DrawOneByOne(drawings.whole.renderer.get(), drawings.textures);
    EXPECT_TRUE(std::ranges::equal(drawings.window.pixels(), drawings.whole.pixels()));
    EXPECT_THAT(drawings.Draw(), IsEmpty());

    // A picture that a frame does not show at all takes its copies with it, as a card that has
    // turned away does: shown again and settled, it is copied anew.
    std::vector<Sprite> gone;
    std::swap(gone, sprites->shown);
    drawings.Draw();
    std::swap(gone, sprites->shown);
    for (int frame = 0; frame < 40; ++frame) {
        fading->setOpacity(static_cast<std::uint8_t>(10 + frame));
        drawings.Draw();
    }
    EXPECT_GE(drawings.renderer.copiesMade(), made + 4);
    DrawOneByOne(drawings.whole.renderer.get(), drawings.textures);
    EXPECT_TRUE(std::ranges::equal(drawings.window.pixels(), drawings.whole.pixels()));
}

TEST_F(Drawing, MakesNoCopiesOfPicturesThatChangeSizeEveryFrame) {
    const std::shared_ptr<const Image> cube = assets().image("game_5_cube.png");
    const Size size = cube->size();
    auto* sprites = node->add<Sprites>();
    const auto frameOf = [&](int frame) {
        const float grown = 1 + 0.02F * static_cast<float>(frame);
        sprites->shown = {
            // Squashed and stretched, as a bouncing button is.
            {.image = cube.get(),
             .part = Rect::of(size),
             .box = Rect::around({200, 700}, {size.width * grown, size.height / grown})},
            // Growing as it turns, as a twinkle does.
            {.image = cube.get(),
             .part = Rect::of(size),
             .opacity = 200,
             .box = Rect::around({500, 700}, {size.width * grown, size.height * grown}),
             .rotation = 10.0F + static_cast<float>(frame)},
            // Cut shorter, as a countdown bar is.
            {.image = cube.get(),
             .part = {0, 0, size.width - static_cast<float>(frame), size.height},
             .box = {100, 200, 100 + (size.width - static_cast<float>(frame)) * 1.3F,
                     200 + size.height * 1.3F}}};
    };
    Drawings drawings(SDL_PIXELFORMAT_RGB888, 745, 993);
    for (int frame = 0; frame < 40; ++frame) {
        frameOf(frame);
        drawings.Draw();
        DrawOneByOne(drawings.whole.renderer.get(), drawings.textures);
        ASSERT_TRUE(std::ranges::equal(drawings.window.pixels(), drawings.whole.pixels()))
            << "frame " << frame;
    }
    EXPECT_EQ(drawings.renderer.copiesMade(), 0U);
}

TEST_F(Drawing, ScalesAPulsingPictureOnceAtEachSizeThatItComesBackTo) {
    const std::shared_ptr<const Image> cube = assets().image("game_5_cube.png");
    const Size size = cube->size();
    auto* sprites = node->add<Sprites>();
    // Shrinking and growing back, over and over, as a button pulses.
    constexpr std::array kPulse{1.0F, 0.96F, 0.92F, 0.88F, 0.92F, 0.96F};
    // At the game's own size, where a picture at rest is not scaled at all.
    Drawings drawings(SDL_PIXELFORMAT_RGB888, 768, 1024);
    // Six seconds of pulses, six frames each.
    std::vector<std::size_t> madeByPulse;
    for (int pulse = 0; pulse < 60; ++pulse) {
        for (int frame = 0; frame < static_cast<int>(kPulse.size()); ++frame) {
            const float scale = kPulse[static_cast<std::size_t>(frame)];
            sprites->shown = {
                {.image = cube.get(),
                 .part = Rect::of(size),
                 .box = Rect::around({300, 600}, {size.width * scale, size.height * scale})}};
            drawings.Draw();
            DrawOneByOne(drawings.whole.renderer.get(), drawings.textures);
            ASSERT_TRUE(std::ranges::equal(drawings.window.pixels(), drawings.whole.pixels()))
                << "pulse " << pulse << ", frame " << frame;
        }
        madeByPulse.push_back(drawings.renderer.copiesMade());
    }
    // Nothing is kept while the picture is new, as a popup that swells and settles would be, or a
    // hint that is read and closed. Once it has pulsed for five seconds, it is kept at each of its
    // three scaled sizes as it comes back to it for the second time, and never again.
    EXPECT_EQ(madeByPulse[50], 0U);
    EXPECT_EQ(madeByPulse[52], 3U);
    EXPECT_EQ(madeByPulse.back(), 3U);
}

using DrawingWhatChanged = GameTest;

TEST_F(DrawingWhatChanged, LooksAsIfEveryFrameWereDrawnWhole) {
    // A window that fits a 1920x1080 screen, with no alpha and smaller than the game, and one
    // wider than the game, with bars at its sides that cut what runs off the game's edges.
    std::vector<std::unique_ptr<Drawings>> outputs;
    outputs.push_back(std::make_unique<Drawings>(SDL_PIXELFORMAT_RGB888, 745, 993));
    outputs.push_back(std::make_unique<Drawings>(SDL_PIXELFORMAT_ARGB8888, 968, 1024));
    std::map<std::string, double> changedShare;
    const auto watch = [&](const std::string& screen, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.Frames(1);
            for (const std::unique_ptr<Drawings>& output : outputs) {
                for (const SDL_Rect& changed : output->Draw()) {
                    changedShare[screen] += 100.0 * changed.w * changed.h /
                                            static_cast<double>(output->Area()) / frames /
                                            static_cast<double>(outputs.size());
                }
                DrawOneByOne(output->whole.renderer.get(), output->textures);
                ASSERT_TRUE(std::ranges::equal(output->window.pixels(), output->whole.pixels()))
                    << screen << ", frame " << frame << ", " << output->window.surface->w
                    << " wide";
                ASSERT_THAT(output->Draw(), IsEmpty()) << "nothing moved";
            }
        }
    };
    watch("splash, fading into the menu", 160);
    watch("menu", 60);
    GoToLevelSelect(player);
    watch("level select", 40);
    GoToRound(14, 3);
    watch("level 14's hint", 10);
    player.DismissHint();
    watch("level 14's spinning faces", 40);
    OpenRound(19);
    watch("level 19's gears", 40);
    // Little of a screen that only twinkles and bobs is drawn again.
    EXPECT_LT(changedShare["menu"], 40);
    EXPECT_LT(changedShare["level select"], 40);
}

} // namespace
} // namespace plovix
