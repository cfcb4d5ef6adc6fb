#pragma once

#include "engine/Geometry.h"

#include <array>

namespace plovix {

/// A colour that a level both shows and names.
struct Tint {
    const char* name;
    const char* capitals;
    engine::Color color;
};

inline constexpr std::array<Tint, 5> kTints{{
    {"red", "RED", {255, 0, 0}},
    {"green", "GREEN", {0, 255, 0}},
    {"blue", "BLUE", {0, 0, 255}},
    {"gray", "GRAY", {166, 166, 166}},
    {"purple", "PURPLE", {128, 0, 128}},
}};

inline constexpr engine::Color kOrange{255, 127, 0};

} // namespace plovix
