#pragma once

#include "levels/kit/NumberTilesLevel.h"

namespace plovix {

/// Level 16: tap the numbers in order, counting by twos, threes and fours.
class Level16 : public NumberTilesLevel {
public:
    Level16();

private:
    static constexpr Round kRounds[] = {
        {1, 2, "Tap the numbers in ascending order starting from 1 to 47 counting by 2."},
        {1, 3, "Tap the numbers in ascending order starting from 1 to 70 counting by 3."},
        {93, -4, "Tap the numbers In descending order starting from 93 to 1 counting by 4."},
    };
};

} // namespace plovix
