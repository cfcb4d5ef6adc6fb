#pragma once

#include "levels/kit/Keypad.h"
#include "play/Level.h"

namespace plovix {

/// Level 6: estimate how full the aquarium is, to within ten points.
class Level6 : public Level {
public:
    Level6();

private:
    void StartRound() override;
    std::string Hint() const override;
    std::string GameOverMessage() const override { return "Never Give Up."; }
    void onTouchBegan(Point at) override;

    const Keypad keypad{*this, {110, 512}};
    Entry entry{AddLabel("How Much? %", 50, {184, 712})};
    FillBar* aquariumFill = nullptr;
    int correctAnswer = 0;
};

} // namespace plovix
