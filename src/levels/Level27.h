#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

#include <bitset>

namespace plovix {

/// Level 27: find the greatest or the smallest of 84 triangles.
class Level27 : public Level {
public:
    Level27();

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;

    const Pictures cubes;
    Pictures triangles;
    /// The cells that have held the answer. None does so twice until all have.
    std::bitset<kCrowdSize> oddUsed;
    int oddTriangle = 0;
    bool findGreatest = true;
};

} // namespace plovix
