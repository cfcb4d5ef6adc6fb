#pragma once

#include "engine/Geometry.h"

#include <algorithm>

namespace plovix {

/// Tilts an imaginary phone with keys. Nothing slows a steered thing down but the opposite tilt,
/// so the tilt is gentle: it builds up while a key is held, which makes a short tap a small nudge,
/// and it is gone the moment the key is let go.
class KeyTilt {
public:
    /// Once a frame. Each axis of `keys` is -1, 0 or 1. Answers with the tilt in g.
    engine::Point Step(engine::Point keys) {
        tilt = {Lean(tilt.x, keys.x), Lean(tilt.y, keys.y)};
        return tilt;
    }

private:
    static constexpr float kSteepest = 0.18F;
    static constexpr float kPerFrame = kSteepest / 6;

    static float Lean(float tilt, float key) {
        return key * std::min(std::max(tilt * key, 0.0F) + kPerFrame, kSteepest);
    }

    engine::Point tilt;
};

} // namespace plovix
