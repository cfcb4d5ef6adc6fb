#pragma once

#include "play/Level.h"

namespace plovix {

/// Level 39: hold a finger down to inflate the balloon, and lift it before the needle pops it.
class Level39 : public Level {
public:
    Level39();

private:
    void StartRound() override;
    std::string Hint() const override;
    std::string GameOverMessage() const override { return "You have to obtain at least 80.00%"; }
    bool TakesTouches() const override { return touchEnabled; }
    void onTouchBegan(Point at) override;
    void onTouchEnded(Point at) override;
    void onTouchCancelled(Point at) override;
    void update(float elapsed) override;
    void TouchEnable(float elapsed);
    void PopBallon(float elapsed);
    void StopInflating();

    Picture* const needle = AddPicture("game_46_object_2.png", {384, 812});
    Picture* const balloon = AddPicture("game_46_object_1.png", {384, 480});
    bool touchEnabled = false;
};

} // namespace plovix
