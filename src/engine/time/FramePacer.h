#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// Turns real time into whole steps of game time, whatever the display's rate.
class FramePacer {
public:
    explicit FramePacer(double interval) : interval_(interval) {}

    /// How many steps to run now that `seconds` have passed. A slow machine catches up a few steps
    /// and then slows down.
    int stepsAfter(double seconds) {
        owed_ += seconds / interval_;
        // A display at the game's own rate is never quite on time. Without some give it would
        // stutter between no step and two.
        const double steps = std::floor(owed_ + kGive);
        owed_ -= steps;
        if (std::abs(owed_) < kGive) {
            owed_ *= 1 - kDriftForgiven;
        }
        return static_cast<int>(std::min(steps, kMostSteps));
    }

    double secondsToNextStep() const { return (1 - owed_) * interval_; }

private:
    static constexpr double kMostSteps = 5;
    static constexpr double kGive = 0.1;
    static constexpr double kDriftForgiven = 0.05;

    double interval_;
    double owed_ = 0;
};

} // namespace engine
