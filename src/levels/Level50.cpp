/*
 * Swings cubes sideways at different speeds and asks for the fastest or the slowest. A cube's
 * index fixes its time from kLapSeconds, so the index of a tapped cube is enough to judge it.
 */
#include "levels/Level50.h"

#include "levels/kit/Deal.h"
#include "levels/kit/Speeds.h"

namespace plovix {
namespace {

constexpr Grid cubeRows{.columns = 1, .first = {384, 900}, .step = {0, -100}};
constexpr float kScale = 0.7F;
constexpr float kSwing = 360;

} // namespace

Level50::Level50()
    : Level(50), cubes(AddPictures(*this, "game_61_lego.png", kMovers, cubeRows, kScale)) {}

void Level50::StartRound() {
    findFastest = chance().coinFlip();
    Scatter(*this, cubes, cubeRows);
    for (int i = 0; i < kMovers; ++i) {
        const float leg = ForRound(kLapSeconds)[i];
        const Point out = At({chance().coinFlip() ? -kSwing : kSwing, 0});
        // The swing repeats forever, so the old one has to be stopped or it would run along with
        // the new one.
        cubes[i]->stopAllActions();
        // The time is that of a quarter swing: 360 out, 720 back in twice the time, and 360 to the
        // start. The speed stays even and the cube does not drift.
        cubes[i]->runAction(
            forever(sequence(moveBy(leg, out), moveBy(2 * leg, out * -2), moveBy(leg, out))));
        Reveal(*cubes[i], kScale * sx, chance().real(0.5F, 1.3F), 0.5F);
    }
}

std::string Level50::Hint() const {
    return findFastest ? "Find fastest cube." : "Find slowest cube.";
}

void Level50::onTouchBegan(Point at) {
    const std::optional<int> hit = FirstHit(cubes, at);
    if (!hit) {
        return;
    }
    PlayTap();
    if (hit == (findFastest ? kFastest : kSlowest)) {
        Vanish(cubes);
        WinRound(1.0F);
    } else {
        LoseRound();
    }
}

} // namespace plovix
