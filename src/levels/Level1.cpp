/*
 * Writes the round's filler on every cube, then the target on one chosen at random, and judges a
 * tap by the index of the cube. Labels and cubes share their order, so targetIndex serves for
 * both.
 */
#include "levels/Level1.h"

namespace plovix {
namespace {

struct Round {
    const char* filler;
    const char* target;
};

constexpr Round kRounds[] = {{"7", "1"}, {"8", "3"}, {"Q", "0"}, {"B", "8"}};

} // namespace

Level1::Level1() : Level(1, {.hints = LevelTraits::kAtOnce}) {
    for (Picture* cube : cubes) {
        cubeLabels.push_back(WriteOn(*cube, "", 35));
    }
}

void Level1::StartRound() {
    // A win shrinks the cubes to nothing, so each round restores their scale.
    SetScale(cubes, sx);
    for (Label* label : cubeLabels) {
        label->setText(ForRound(kRounds).filler);
    }
    targetIndex = chance().index(cubes.size());
    cubeLabels[targetIndex]->setText(ForRound(kRounds).target);
}

std::string Level1::Hint() const {
    return format("Find number %s.", ForRound(kRounds).target);
}

void Level1::onTouchBegan(Point at) {
    const std::optional<int> hit = FirstHit(cubes, at);
    if (!hit) {
        return;
    }
    audio().playEffect("g1_tap_1.mp3");
    if (hit != targetIndex) {
        LoseRound();
        return;
    }
    // Gone after 0.2 + 0.2 = 0.4 seconds, within the 0.5 given to WinRound.
    for (Picture* cube : cubes) {
        cube->runAction(after(0.2F, scaleTo(0.2F, 0)));
    }
    WinRound(0.5F);
}

} // namespace plovix
