#pragma once

#include "levels/kit/Counter.h"
#include "play/Level.h"

namespace plovix {

/// Level 40: count the stars that fall through the window.
class Level40 : public Level {
public:
    Level40() : Level(40, {.untimed = 30}) {}

private:
    void StartRound() override;
    std::string Hint() const override { return "Count total number of stars."; }
    void onTouchBegan(Point at) override;
    void CreateFlake(float elapsed = 0);

    /// Keeps its value from round to round.
    Counter counter{*this, {.buttons = kButtonsWithTick, .pulses = false}, chance().between(1, 10)};
    Screen* const sky = add<Screen>();
    int starTotal = 0;
    int starsDropped = 0;
};

} // namespace plovix
