#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 1: find the one character that differs from its 83 look-alikes.
class Level1 : public Level {
public:
    Level1();

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;

    const Pictures cubes = AddPictures(*this, "game_1_cube.png", kCrowdSize, kCrowd);
    std::vector<Label*> cubeLabels;
    int targetIndex = 0;
};

} // namespace plovix
