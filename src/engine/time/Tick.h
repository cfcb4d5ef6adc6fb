#pragma once

#include <cstdint>

namespace engine {

/// One step of game time.
struct Tick {
    /// Whatever was started during this frame, or before it with this number, waits for the next.
    std::uint64_t frame = 0;
    double seconds = 0;
};

/// Durations are floats and frames are sixtieths, so neither adds up exactly. Anything this close
/// to its time is due: 1.0 s is 60 frames, not 61.
inline constexpr double kTimeSlack = 1e-4;

} // namespace engine
