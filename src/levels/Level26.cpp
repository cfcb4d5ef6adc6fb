/*
 * Asks for an exact number of taps while a bar fills. StartRound draws the number and restarts the
 * bar, touches on the picture are counted, and update judges the count when the bar is full.
 */
#include "levels/Level26.h"

#include "levels/kit/Board.h"

namespace plovix {
namespace {

constexpr float kRoundSeconds[] = {15, 10};

} // namespace

// Every round ends on a full bar, so every round counts as 100.
Level26::Level26()
    : Level(26, {.untimed = 100}),
      tapObject(AddPicture(format("game_33_object_%d.png", chance().between(1, 3)), kCenter)) {
    scheduleUpdate();
}

void Level26::StartRound() {
    targetTaps = chance().between(15, 30);
    tapCount = 0;
    // A bar left at 100 would make update judge the new round at once.
    roundBar->setPercentage(0);
    roundBar->runAction(progressTo(ForRound(kRoundSeconds), 100));
}

void Level26::onTouchBegan(Point at) {
    if (tapObject->isHit(at)) {
        ++tapCount;
        tapObject->runAction(pulse(0.1F, 0.97F * sx, sx));
        audio().stopAllEffects();
        PlayTap();
    }
}

void Level26::update(float) {
    if (roundBar->percentage() >= 100) {
        JudgeRound(tapCount == targetTaps);
    }
}

} // namespace plovix
