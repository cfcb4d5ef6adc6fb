#pragma once

#include "levels/kit/MatchLevel.h"

namespace plovix {

/// Level 33: tap the picture in the grid that matches the one on top.
class Level33 : public MatchLevel {
public:
    Level33();

private:
    static constexpr Files kFiles[] = {
        {.asked = "game_43_object_%d.png", .offered = "game_43_object_%d.png"},
    };
};

} // namespace plovix
