#pragma once

#include "levels/kit/NumberTilesLevel.h"

namespace plovix {

/// Level 2: tap the numbers from 1 up to 24, and then back down.
class Level2 : public NumberTilesLevel {
public:
    Level2();

private:
    static constexpr Round kRounds[] = {
        {1, 1, "Tap the numbers in ascending order starting from 1 to 24."},
        {24, -1, "Tap the numbers in descending order starting from 24 to 1."},
    };
};

} // namespace plovix
