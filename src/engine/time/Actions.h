#pragma once

#include "engine/Geometry.h"
#include "engine/time/ActionRunner.h"
#include "engine/time/Easing.h"

#include <functional>

namespace engine {

// Moves, jumps and turns by an angle that run together add up. A lone move ends exactly on its
// target.
Action moveTo(float seconds, Point target, Easing easing = ease::linear);
Action moveBy(float seconds, Point offset);
/// Moves by `offset` in one arc of `height`.
Action jumpBy(float seconds, Point offset, float height);

Action scaleTo(float seconds, float scale, Easing easing = ease::linear);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees, Easing easing = ease::linear);
Action fadeTo(float seconds, std::uint8_t opacity);
Action tintTo(float seconds, Color color);
/// For a fill bar only.
Action progressTo(float seconds, float percentage);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

/// Each step gets the time that the one before it left over, so long chains do not drift.
Action sequence(std::vector<Action> steps);
Action together(Action first, Action second);
Action repeat(int times, Action action);
/// The action must take time.
Action forever(Action action);

template <class... More> Action sequence(Action first, More... more) {
    std::vector<Action> steps;
    steps.push_back(std::move(first));
    (steps.push_back(std::move(more)), ...);
    return sequence(std::move(steps));
}

inline Action after(float seconds, Action action) {
    return sequence(delay(seconds), std::move(action));
}

/// Scales to `peak` and back to `rest`, in `seconds` each way.
inline Action pulse(float seconds, float peak, float rest) {
    return sequence(scaleTo(seconds, peak), scaleTo(seconds, rest));
}

} // namespace engine
