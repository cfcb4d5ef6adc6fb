/*
 * Sets nine gears turning at different speeds and asks for the fastest or the slowest. Scatter
 * handles their places, but a gear's index decides its lap time, so a touch is judged by index
 * alone.
 */
#include "levels/Level19.h"

#include "levels/kit/Deal.h"
#include "levels/kit/Speeds.h"

namespace plovix {
namespace {

constexpr Grid gearSlots{.columns = 3, .first = {140, 810}, .step = {230, -300}};

} // namespace

Level19::Level19()
    : Level(19, {.hints = LevelTraits::kAtOnce}),
      gears(AddPictures(*this, "game_24_gear_1.png", kMovers, gearSlots)) {}

void Level19::StartRound() {
    // Odd rounds ask for the fastest gear, even rounds for the slowest.
    findFastest = CountRound % 2 == 1;
    Scatter(*this, gears, gearSlots);
    for (int i = 0; i < kMovers; ++i) {
        const float turnSeconds = ForRound(kLapSeconds)[i];
        // The endless turn of the round before must end first, or both rotations would run
        // together and change the speed.
        gears[i]->stopAllActions();
        gears[i]->setRotation(0);
        gears[i]->runAction(forever(rotateBy(turnSeconds, -360)));
    }
    RevealInTurn(gears, sx, 0.05F, 0.5F);
}

std::string Level19::Hint() const {
    return findFastest ? "Find fastest gear wheel." : "Find slowest gear wheel.";
}

void Level19::onTouchBegan(Point at) {
    const std::optional<int> hit = FirstHit(gears, at);
    if (!hit) {
        return;
    }
    PlayTap();
    Vanish(gears);
    if (hit == (findFastest ? kFastest : kSlowest)) {
        WinRound(1.0F);
    } else {
        LoseRound();
    }
}

} // namespace plovix
