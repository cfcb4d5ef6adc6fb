#pragma once

#include "levels/kit/MatchLevel.h"

namespace plovix {

/// Level 36: find the right half that belongs to the left half on top.
class Level36 : public MatchLevel {
public:
    Level36();

private:
    /// Each round has its own six pairs.
    static constexpr Files kSets[] = {
        {.asked = "game_45_left_1_%d.png", .offered = "game_45_right_1_%d.png"},
        {.asked = "game_45_left_2_%d.png", .offered = "game_45_right_2_%d.png"},
        {.asked = "game_45_left_3_%d.png", .offered = "game_45_right_3_%d.png"},
    };
};

} // namespace plovix
