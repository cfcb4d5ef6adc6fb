#pragma once

#include "levels/kit/Counter.h"
#include "play/Level.h"

namespace plovix {

/// Level 49: name the number that is missing from a scattered run.
class Level49 : public Level {
public:
    Level49();

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;

    /// For the numbers 1 to 100. Each keeps its size and colour throughout.
    std::vector<Label*> numberLabels;
    Counter counter{
        *this,
        {.buttons = {"game_59_btn_plus.png", "game_59_btn_min.png", "game_59_btn_ok.png"},
         .pulses = false}};
    int missingNumber = 0;
};

} // namespace plovix
