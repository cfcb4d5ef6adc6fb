/*
 * Deals a column of bars, tags each with its side, and compares that tag with the direction of a
 * swipe. The start of a touch picks a bar and locks out further touches, its end measures the
 * travel and may swipe, and ReleaseBar lifts the lock a little later.
 */
#include "levels/Level12.h"

namespace plovix {
namespace {

struct Round {
    int colours;
    const char* hint;
};

constexpr Round kRounds[] = {
    {2, "Move red bar to left and yellow bar to right."},
    {4, "Move red & blue bars to left and yellow & green bars to right."},
};
constexpr int kBarCount = 20;
// Only the top bars are in view: bar 0 is at 940 and bar 19 at 940 - 1900 = -960.
constexpr Grid kColumn{.columns = 1, .first = {384, 940}, .step = {0, -100}};
/// In window pixels.
constexpr float kLongestTap = 20;

enum Side { kLeft = 1, kRight = 2 };

} // namespace

Level12::Level12()
    : Level(12, {.hints = LevelTraits::kAtOnce}),
      bars(AddPictures(*this, "game_16_cube_1.png", kBarCount, kColumn)) {}

void Level12::StartRound() {
    sortedCount = 0;
    for (int i = 0; i < kBarCount; ++i) {
        const int colour = chance().between(1, ForRound(kRounds).colours);
        // A move left over from the last round would carry the bar away from its new place.
        bars[i]->stopAllActions();
        bars[i]->setPosition(At(kColumn[i]));
        bars[i]->setFile(format("game_16_cube_%d.png", colour));
        // Odd colours belong to the left and even ones to the right, so with four colours 1 and 3
        // go left.
        bars[i]->setTag(colour % 2 == 1 ? kLeft : kRight);
    }
}

std::string Level12::Hint() const {
    return ForRound(kRounds).hint;
}

void Level12::onTouchBegan(Point at) {
    touchStart = at;
    for (int i = 0; i < kBarCount; ++i) {
        if (bars[i]->isHit(at)) {
            selectedBar = i;
            touchLocked = true;
        }
    }
}

void Level12::onTouchEnded(Point at) {
    const float travel = at.x - touchStart.x;
    // A travel of 20 or less moves nothing, and the bar can be swiped again.
    if (selectedBar && std::abs(travel) > kLongestTap) {
        Swipe(*selectedBar, travel < 0 ? kLeft : kRight);
    }
    ReleaseBar();
}

void Level12::onTouchCancelled(Point) {
    ReleaseBar();
}

void Level12::Swipe(int bar, int side) {
    audio().playEffect("g8_display_img_1.mp3");
    bars[bar]->runAction(moveBy(0.1F, At({side == kLeft ? -1000.0F : 1000.0F, 0})));
    // The bars below wait until this one is gone, then rise by one step of 100. All is done after
    // 0.2 seconds, before the lock of 0.3 ends.
    for (int below = bar + 1; below < kBarCount; ++below) {
        bars[below]->runAction(after(0.1F, moveBy(0.1F, At({0, -kColumn.step.y}))));
    }
    if (bars[bar]->tag() != side) {
        LoseRound();
    } else if (++sortedCount == kBarCount) {
        WinRound(0.3F);
    }
}

void Level12::ReleaseBar() {
    if (selectedBar) {
        selectedBar.reset();
        scheduleOnce(&Level12::TouchEnable, 0.3F);
    }
}

void Level12::TouchEnable(float) {
    touchLocked = false;
}

} // namespace plovix
