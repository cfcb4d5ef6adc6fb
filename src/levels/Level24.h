#pragma once

#include "levels/kit/RocketLevel.h"

namespace plovix {

/// Level 24: stop the rocket on numbers that add up to exactly the target.
class Level24 : public RocketLevel {
public:
    Level24();

private:
    void StartRound() override;
    std::string Hint() const override;
    void Score(int points) override;
    void JudgeStop() override;

    Label* const totalLabel = AddLabel("", 50, {600, 150});
    int total = 0;
};

} // namespace plovix
