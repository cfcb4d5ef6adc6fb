#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 34: rub the green tiles in one stroke, without touching a red one.
class Level34 : public Level {
public:
    Level34();

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchMoved(Point at) override { fingerProbe->setPosition(at); }
    void onTouchEnded(Point at) override;
    void update(float elapsed) override;
    void StartTouching(float elapsed = 0);

    Pictures tiles;
    /// Never shown. Its box is the finger's reach.
    Picture* const fingerProbe = AddPicture("pop_ball_balloon_1_1.png", kCenter);
    int rubbedCount = 0;
};

} // namespace plovix
