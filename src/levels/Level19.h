#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 19: pick the fastest or the slowest of nine turning gears.
class Level19 : public Level {
public:
    Level19();

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;

    /// From the fastest to the slowest.
    const Pictures gears;
    bool findFastest = true;
};

} // namespace plovix
