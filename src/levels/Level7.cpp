/*
 * Keeps the score and the attempts of a rocket round. Score adds points and JudgeStop spends an
 * attempt, and both redraw the labels through ShowTally, as StartRound does after its resets.
 */
#include "levels/Level7.h"

namespace plovix {
namespace {

struct Round {
    int attempts;
    int target;
};

constexpr Round kRounds[] = {{4, 38}, {5, 45}};

} // namespace

Level7::Level7()
    : RocketLevel(7, {.barPitch = 92, .startY = 975, .fastTopY = 950}, LevelTraits::kAtOnce) {}

void Level7::StartRound() {
    RocketLevel::StartRound();
    score = 0;
    attemptsLeft = ForRound(kRounds).attempts;
    ShowTally();
}

std::string Level7::Hint() const {
    return format("Tap on screen to stop rocket on higher number to make more than %d points.",
                  ForRound(kRounds).target);
}

void Level7::Score(int points) {
    score += points;
    ShowTally();
}

void Level7::JudgeStop() {
    --attemptsLeft;
    ShowTally();
    // Points are judged only when the attempts run out: in the row {4, 38}, the fourth stop
    // decides.
    if (attemptsLeft > 0) {
        return;
    }
    if (score >= ForRound(kRounds).target) {
        WinRound(0.1F);
    } else {
        LoseRound();
    }
}

void Level7::ShowTally() {
    scoreLabel->setText(format("Score : %d", score));
    attemptLabel->setText(format("Attempt - %d", attemptsLeft));
}

} // namespace plovix
