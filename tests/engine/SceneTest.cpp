/*
 * Checks the scene graph from three sides: where nodes lie, which of them hear a touch and what
 * they draw. Tests hang nodes under the fixture's `node`, let `game` send touches or run frames,
 * and then read the nodes, the shared `notes`, a DrawList or the pixels of a Canvas. `notes` is
 * compared as a whole list, so an entry that stays out proves as much as one that appears. Nodes,
 * Input and Drawing are aliases of one StageTest and differ only in the suite name they give.
 */
#include "GameTest.h"

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/FillBar.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Particles.h"

namespace plovix {
namespace {

using Nodes = StageTest;
using Input = StageTest;
using Drawing = StageTest;

/// A white square of 200 by 200, with round corners.
constexpr const char* kSquare = "game_5_cube.png";

// Logs the touches it hears into the caller's list, so that the order across several listeners can
// be compared. The list is held by reference and must outlive the node.
struct Listener : Node {
    Listener(Names& log, std::string name, bool keeps = true)
        : log(log), name(std::move(name)), keeps(keeps) {
        setTouchMode(TouchMode::Listens);
    }
    // Answering false turns the touch down: neither its beginning nor its end is logged, and nodes
    // further back can still get it.
    bool keepsTouch(Point) const override { return keeps; }
    void onTouchBegan(Point) override { log.push_back(name + " began"); }
    void onTouchEnded(Point) override { log.push_back(name + " ended"); }
    void onTouchCancelled(Point) override { log.push_back(name + " cancelled"); }

    Names& log;
    std::string name;
    bool keeps;
};

// Draws the whole stage afresh and returns one pixel as 0xRRGGBB. Rows are stored from the top
// while y grows upwards, so y = 0 is row 1023. x must lie in 0 to 767 and y in 0 to 1023.
std::uint32_t PixelAt(int x, int y) {
    Canvas canvas(kTablet);
    canvas.draw(director());
    return canvas.pixels()[(1023 - y) * 768 + x] & 0xFFFFFF;
}

TEST_F(Nodes, AreDrawnByZOrderWithNegativeOnesBehindTheirParent) {
    const auto add = [](Node& parent, const char* text, int zOrder) {
        return parent.addChild(std::make_shared<Label>(text, "font_1.fnt"), zOrder);
    };
    Label* parent = add(*node, "parent", 0);
    add(*parent, "front", 1);
    add(*parent, "first", 0);
    add(*parent, "second", 0);
    add(*parent, "behind", -1);
    // Hiding a node hides what hangs below it too, so neither of these two texts may turn up.
    Label* hidden = add(*parent, "hidden", 0);
    hidden->setVisible(false);
    add(*hidden, "under hidden", 0);

    // Among equal zOrders the order of adding decides, which puts "first" before "second".
    Names order;
    std::ranges::transform(game.Look(), std::back_inserter(order), &Item::text);
    EXPECT_THAT(order, ElementsAre("behind", "parent", "first", "second", "front"));
}

TEST_F(Nodes, BoxFollowsAnchorScaleAndClockwiseRotation) {
    auto* picture = node->add<Picture>(kSquare);
    picture->setPosition({300, 300});
    picture->setAnchor({0, 0.5F});
    picture->setScale(2, 0.5F);
    picture->setRotation(90);
    // Scaling makes the square 400 by 100. Anchored at the middle of its left edge and turned
    // clockwise, it hangs down from (300, 300), covering x from 250 to 350 and y from -100 to 300.
    // The points below lie just inside or outside those edges.
    EXPECT_TRUE(picture->isHit({349, -99}));
    EXPECT_FALSE(picture->isHit({351, 0}));
    EXPECT_FALSE(picture->isHit({300, 301}));

    // With no area left, not even its own position counts as a hit, though that point is on the
    // tablet.
    picture->setScale(0);
    EXPECT_FALSE(picture->isHit({300, 300}));
    EXPECT_FALSE(picture->boundingBox().intersects(Rect::of(kTablet)));
}

TEST_F(Nodes, WholeTurnsLeaveAPictureUpright) {
    auto* picture = node->add<Picture>(kSquare);
    picture->setPosition({300, 300});
    const auto drawnTurn = [] {
        DrawList list;
        list.reset(kTablet, 1);
        director().draw(list);
        EXPECT_THAT(list.sprites(), testing::SizeIs(1));
        // The -1 makes the comparisons below fail without reading from an empty list.
        return list.sprites().empty() ? -1 : list.sprites()[0].rotation;
    };
    for (const float degrees : {360.0F, 720.0F, -1080.0F}) {
        picture->setRotation(degrees);
        EXPECT_EQ(drawnTurn(), 0) << degrees;
    }
    picture->setRotation(90);
    EXPECT_FLOAT_EQ(drawnTurn(), 90);
}

TEST_F(Nodes, LabelsWrapAtBlanksAndLineBreaks) {
    auto* label = node->add<Label>("one two three\nfour", "FRAHV.TTF", 50.0F);
    // The line break already gives two lines before any width is set, so half the height is one
    // line.
    const float line = label->size().height / 2;
    label->setLineWidth(200);
    // "four" keeps its own line, so "one two three" must have been split into two.
    EXPECT_FLOAT_EQ(label->size().height, 3 * line);
    EXPECT_LE(label->size().width, 200);
}

TEST_F(Nodes, AWordLongerThanALineBreaksBetweenLetters) {
    // Joins the lines without their blanks. Comparing the result with the same treatment of the
    // whole text shows that wrapping neither lost nor repeated a letter.
    const auto letters = [](auto&& lines) {
        std::string kept;
        for (const std::string_view line : lines) {
            std::ranges::copy_if(line, std::back_inserter(kept), [](char c) { return c != ' '; });
        }
        return kept;
    };
    // A sum without a blank, and a long word after a short one.
    const std::pair<const char*, std::size_t> cases[] = {{"1-1+1-1+1-1+1-1+1-1+1-1+1-1=?", 2},
                                                         {"Add 1+2+3+4+5+6+7+8+9+10+11+12 now", 3}};
    for (const auto& [text, lineCount] : cases) {
        auto* label = node->add<Label>(text, "FRAHV.TTF", 50.0F);
        const float line = label->size().height;
        label->setLineWidth(600);
        EXPECT_EQ(label->lines().size(), lineCount) << text;
        EXPECT_EQ(letters(label->lines()), letters(std::array{std::string_view(text)})) << text;
        EXPECT_FLOAT_EQ(label->size().height, static_cast<float>(lineCount) * line) << text;
        EXPECT_LE(label->size().width, 600) << text;
    }

    auto* narrow = node->add<Label>("ab", "FRAHV.TTF", 50.0F);
    // Even a width too small for any letter puts one on each line, so wrapping always moves
    // forward.
    narrow->setLineWidth(1);
    EXPECT_THAT(narrow->lines(), ElementsAre("a", "b"));
}

TEST_F(Nodes, PixelOverlapIgnoresClearCornersAndOpacity) {
    auto* disc = node->add<Picture>("game_37_circle.png");
    auto* cube = node->add<Picture>("game_37_cube.png");
    // Almost invisible, yet it must still collide: overlap depends on the image's own pixels and
    // not on the node's opacity.
    disc->setOpacity(1);
    cube->setPosition({190, 190});
    // Without this, the next check could pass merely because the boxes are apart.
    ASSERT_TRUE(cube->boundingBox().intersects(disc->boundingBox()));
    EXPECT_FALSE(cube->overlapsPixels(*disc));
    cube->setPosition({190, 0});
    EXPECT_TRUE(cube->overlapsPixels(*disc));
    disc->setScale(0.5F);
    EXPECT_FALSE(cube->overlapsPixels(*disc));
}

// Later siblings lie in front and hear the touch first. The paused node and the refuser are passed
// over, and the swallower stops the touch before it reaches the node added first.
TEST_F(Input, GoesFrontToBackAndOnlyKeepersHearTheEnd) {
    node->add<Listener>(notes, "hidden by the swallower");
    node->add<Listener>(notes, "swallower")->setTouchMode(TouchMode::Swallows);
    node->add<Listener>(notes, "refuser", false);
    node->add<Listener>(notes, "paused")->pause();
    node->add<Listener>(notes, "front");
    game.Tap({1, 1});
    EXPECT_THAT(notes,
                ElementsAre("front began", "swallower began", "front ended", "swallower ended"));
}

TEST_F(Input, TheBackgroundCancelsATouchAndTheMasterSwitchStopsIt) {
    node->add<Listener>(notes, "it");
    game.Touch(TouchPhase::Began, {1, 1});
    // Cancels the touch still held down, so no "ended" follows. The tap made in the background is
    // not kept for later either.
    game.engine.enterBackground();
    game.Tap({1, 1});
    game.engine.enterForeground();
    director().setInputEnabled(false);
    game.Tap({1, 1});
    EXPECT_THAT(notes, ElementsAre("it began", "it cancelled"));
}

TEST_F(Input, AMenuCallsBackOnReleaseInsideItsFrontMostButton) {
    Menu* menu =
        node->add<Menu>([&](Button& sender) { notes.push_back(std::to_string(sender.tag())); });
    for (int tag = 1; tag <= 3; ++tag) {
        menu->add<Button>(kSquare)->setTag(tag);
    }
    // All three buttons lie on the same spot. Hiding the last one, tag 3, leaves tag 2 in front.
    menu->children()[2]->setVisible(false);
    game.Tap({10, 10});
    // The square reaches 100 to each side of the origin, so x = 300 is outside. Neither leaving
    // before the release nor entering after the press counts as a click.
    Player(game).Drag({10, 10}, {300, 10});
    Player(game).Drag({300, 10}, {10, 10});
    menu->setEnabled(false);
    game.Tap({10, 10});
    EXPECT_THAT(notes, ElementsAre("2"));
}

// The scene is replaced on frame 1, and its timer of 6 frames fires on frame 7, long before the
// fade of 30 frames is over.
TEST_F(Input, IsBlockedDuringAFadeWhileTheNewSceneAlreadyRuns) {
    const auto next = std::make_shared<Scene>();
    next->add<Listener>(notes, "next")->scheduleOnce("a", 0.1F, Note("timer"));
    node->scheduleOnce("a", 0, [&](float) { director().replaceScene(next, 0.5F); });
    game.Frames(30);
    // Switching input on does not lift the block of the fade: the first tap is lost, and one frame
    // later the second is heard.
    director().setInputEnabled(true);
    game.Tap({1, 1});
    game.Frames(1);
    game.Tap({1, 1});
    EXPECT_THAT(notes, ElementsAre("timer@7", "next began", "next ended"));
    EXPECT_FALSE(scene->isOnStage());
}

TEST_F(Drawing, PutsTintedPicturesFillsAndLettersWhereTheyBelong) {
    auto* bar = node->add<FillBar>(kSquare, FillBar::kUpwards);
    bar->setPosition({100, 100});
    bar->setColor({255, 0, 0});
    bar->setPercentage(50);
    // Half of a bar 200 high centred on y = 100 fills y from 0 to 100, so 95 is red and 105 is
    // still empty.
    EXPECT_GT(PixelAt(100, 95), 0xC00000U);
    EXPECT_EQ(PixelAt(100, 95) & 0xFFFF, 0U);
    EXPECT_EQ(PixelAt(100, 105), 0U);

    auto* label = node->add<Label>("I", "FRAHV.TTF", 100.0F);
    label->setPosition({400, 400});
    EXPECT_EQ(PixelAt(400, 400), 0xFFFFFFU);
    label->letter(0).setColor({0, 255, 0});
    // A letter's position counts from its label: 400 + 200 puts it at y = 600, leaving the old
    // place black.
    label->letter(0).setPosition({0, 200});
    EXPECT_EQ(PixelAt(400, 400), 0U);
    EXPECT_EQ(PixelAt(400, 600), 0x00FF00U);
}

TEST_F(Drawing, SkipsWhatIsOutsideAndReusesGlyphs) {
    // The right edge ends at x = -1, just off the stage.
    node->add<Picture>(kSquare)->setPosition({-101, 0});
    node->add<Label>("77", "FRAHV.TTF", 35.0F)->setPosition({100, 100});
    DrawList list;
    list.reset(kTablet, 1);
    director().draw(list);
    // The list is not reset in between, so two draws of two glyphs make 4 sprites, with none from
    // the picture.
    director().draw(list);
    ASSERT_EQ(list.sprites().size(), 4U);
    EXPECT_EQ(list.sprites().front().image, list.sprites().back().image);
}

TEST_F(Drawing, ABurstOfParticlesEndsAndAStreamDoesNot) {
    const auto drawnAfter = [&](const char* file, float seconds) {
        // Clears the previous effect, so that only the new one is counted.
        node->removeAllChildren();
        node->add<Particles>(file)->setPosition(kTablet.center());
        game.Wait(seconds);
        DrawList list;
        list.reset(kTablet, 1);
        director().draw(list);
        return list.sprites().size();
    };
    EXPECT_GT(drawnAfter("LevelSel.plist", 0.2F), 0U);
    EXPECT_EQ(drawnAfter("LevelSel.plist", 5), 0U);
    EXPECT_GT(drawnAfter("bg.plist", 60), 0U);
}

TEST_F(Drawing, PicturesThatNoNodeShowsAreDroppedWithTheScene) {
    node->add<Picture>(kSquare);
    // A weak pointer watches the image without keeping it alive.
    const std::weak_ptr<const Image> image = assets().image(kSquare);
    // The fixture's own reference must go too, or the old scene and its picture would live on.
    // `node` belonged to that scene and must not be used afterwards.
    scene.reset();
    director().replaceScene(std::make_shared<Scene>());
    game.Frames(1);
    EXPECT_TRUE(image.expired());
}

} // namespace
} // namespace plovix
