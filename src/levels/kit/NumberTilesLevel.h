#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

#include <span>

namespace plovix {

/// A level of 24 scattered tiles, to be tapped in the order of their numbers.
class NumberTilesLevel : public Level {
protected:
    struct Round {
        int first;
        int step;
        const char* hint;
    };

    NumberTilesLevel(int number, std::span<const Round> rounds, const char* tapSound);

private:
    void StartRound() override;
    std::string Hint() const override { return ForRound(rounds).hint; }
    void onTouchBegan(Point at) override;

    const std::span<const Round> rounds;
    const char* const tapSound;
    Pictures tiles;
    std::vector<Label*> tileLabels;
    int nextNumber = 0;
    int tilesLeft = 0;
};

} // namespace plovix
