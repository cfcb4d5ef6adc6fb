#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 50: pick the fastest or the slowest of nine sliding cubes.
class Level50 : public Level {
public:
    Level50();

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;

    /// From the fastest to the slowest.
    const Pictures cubes;
    bool findFastest = true;
};

} // namespace plovix
