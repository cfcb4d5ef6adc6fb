/*
 * Drops a random number of stars on a timer and compares the player's count with the planned
 * total, starTotal.
 */
#include "levels/Level40.h"

namespace plovix {

void Level40::StartRound() {
    sky->removeAllChildren();
    starTotal = chance().between(20, 32);
    starsDropped = 0;
    // Later rounds drop one star at once. This must follow the reset of starsDropped, because
    // CreateFlake counts it.
    if (CountRound > 1) {
        CreateFlake();
    }
    schedule(&Level40::CreateFlake, CountRound == 1 ? 1.0F : 0.7F);
}

void Level40::CreateFlake(float) {
    audio().playEffect("g40_star.mp3");
    const auto x = static_cast<float>(chance().between(100, 600));
    Picture* star = sky->AddPicture("game_50_object.png", {x, 1050});
    star->setScale(chance().real(0.3F, 1.0F));
    // Each star falls from y 1050 to -50 in six seconds.
    star->runAction(moveBy(6, At({0, -1100})));
    if (++starsDropped == starTotal) {
        unschedule(&Level40::CreateFlake);
    }
}

void Level40::onTouchBegan(Point at) {
    if (!counter.Touch(at)) {
        return;
    }
    // An answer may come while stars are still due, so the timer is stopped here too.
    unschedule(&Level40::CreateFlake);
    if (counter.Value() == starTotal) {
        sky->removeAllChildren();
        WinRound(0.2F);
    } else {
        LoseRound();
    }
}

} // namespace plovix
