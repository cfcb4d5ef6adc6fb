/*
 * Adds up the points the rocket is stopped on and holds the sum against the round's target.
 * JudgeStop relies on Score having added the latest points.
 */
#include "levels/Level24.h"

namespace plovix {
namespace {

constexpr int kTargets[] = {38, 43, 53};

} // namespace

Level24::Level24()
    : RocketLevel(24, {.barPitch = 90, .startY = 950, .fastTopY = 975}, LevelTraits::kNextFrame) {}

void Level24::StartRound() {
    RocketLevel::StartRound();
    total = 0;
    // Adds nothing, but rewrites the label.
    Score(0);
}

std::string Level24::Hint() const {
    return format("Tap on screen to stop rocket on higher number to make exact %d points.",
                  ForRound(kTargets));
}

void Level24::Score(int points) {
    total += points;
    totalLabel->setText(format("Total : %d", total));
}

void Level24::JudgeStop() {
    if (total == ForRound(kTargets)) {
        WinRound(0.1F);
    } else if (total > ForRound(kTargets)) {
        // For a target of 38, a total of 40 loses, while 30 leaves the round open.
        LoseRound();
    }
}

} // namespace plovix
