#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 46: pick the picture that shows two figures laid over each other.
class Level46 : public Level {
public:
    Level46();

private:
    void StartRound() override;
    std::string Hint() const override {
        return "Combine two images and choose the correct result.";
    }
    void onTouchBegan(Point at) override;

    Picture* const leftPicture = AddPicture("game_56_r1_left.png", {200, 780});
    Picture* const rightPicture = AddPicture("game_56_r1_right.png", {550, 780});
    /// The first is the right one.
    const Pictures answerPictures;
    /// Chooses the pictures, so a round that was paid for shows those of the lost one again.
    int solvedCount = 0;
};

} // namespace plovix
