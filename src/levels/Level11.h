#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 11: light all nine lamps, while every tap also switches two of them at random.
class Level11 : public Level {
public:
    Level11();

private:
    void StartRound() override;
    std::string Hint() const override { return "You have to light up all lamps."; }
    void onTouchBegan(Point at) override;
    void ResetBall();

    const Pictures lamps;
};

} // namespace plovix
