#pragma once

#include "levels/kit/Board.h"
#include "levels/kit/Counter.h"
#include "play/Level.h"

namespace plovix {

/// Level 25: count how many different colours, letters or numbers the cubes show.
class Level25 : public Level {
public:
    Level25();

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;

    const Pictures cubes;
    Counter counter{*this, {.buttons = kButtonsWithOk, .scale = 0.8F, .y = 50}};
    int distinctCount = 0;
};

} // namespace plovix
