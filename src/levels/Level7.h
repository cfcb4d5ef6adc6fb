#pragma once

#include "levels/kit/RocketLevel.h"

namespace plovix {

/// Level 7: stop the rocket on high numbers, and reach a score within a few attempts.
class Level7 : public RocketLevel {
public:
    Level7();

private:
    void StartRound() override;
    std::string Hint() const override;
    void Score(int points) override;
    void JudgeStop() override;
    void ShowTally();

    Label* const scoreLabel = AddLabel("", 50, {600, 150});
    Label* const attemptLabel = AddLabel("", 50, {600, 800});
    int score = 0;
    int attemptsLeft = 0;
};

} // namespace plovix
