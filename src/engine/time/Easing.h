#pragma once

namespace engine {

/// Maps the share of an action's time that has passed to the share of its way that is done.
using Easing = float (*)(float time);

namespace ease {

float linear(float time);
/// Backs up a little at the start and overshoots at the end.
float backInOut(float time);
float circleInOut(float time);
float elasticInOut(float time);

} // namespace ease
} // namespace engine
