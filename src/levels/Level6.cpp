/*
 * Fills the aquarium to a random percentage and judges the player's typed estimate of it.
 */
#include "levels/Level6.h"

#include "play/GameOver.h"

namespace plovix {
namespace {

constexpr Point kAquarium{650, 512};
constexpr int kTolerance = 10;

} // namespace

Level6::Level6() : Level(6, {.hints = LevelTraits::kAtOnce}) {
    AddStretched("game_7_sea_empty.png", kAquarium);
    // The full picture lies over the empty one at the same spot, and its percentage sets how much
    // shows.
    aquariumFill = Stretch(add<FillBar>("game_7_sea_full.png", FillBar::kUpwards), kAquarium);
}

void Level6::StartRound() {
    correctAnswer = chance().between(20, 80);
    aquariumFill->setPercentage(static_cast<float>(correctAnswer));
    entry.Clear();
}

std::string Level6::Hint() const {
    return "How much do you think aquarium is filled?The difference cannot be bigger than 10%.";
}

void Level6::onTouchBegan(Point at) {
    const auto [key, ok] = keypad.Touch(at, entry);
    if (key != nullptr) {
        key->runAction(pulse(0.2F, 0.97F * sx, sx));
    }
    // Other keys only change the entry; it is judged on ok.
    if (!ok) {
        return;
    }
    // A difference of exactly 10 still wins: for 45, the entries 35 to 55 do.
    if (std::abs(entry.Value() - correctAnswer) <= kTolerance) {
        WinRound();
    } else {
        LoseRound()->messageLabel->setText(
            format("You wrote %d but the correct answer was %d", entry.Value(), correctAnswer));
    }
}

} // namespace plovix
