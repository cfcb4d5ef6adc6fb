#include "engine/time/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

/// Eases in along `curve` to the halfway point, and out along its mirror image.
float inOut(float time, Easing curve) {
    return time < 0.5F ? curve(2 * time) / 2 : 1 - curve(2 - 2 * time) / 2;
}

} // namespace

float linear(float time) {
    return time;
}

float backInOut(float time) {
    return inOut(time, [](float t) {
        constexpr float kOvershoot = 2.6F;
        return t * t * ((kOvershoot + 1) * t - kOvershoot);
    });
}

float circleInOut(float time) {
    return inOut(time, [](float t) { return 1 - std::sqrt(1 - t * t); });
}

float elasticInOut(float time) {
    return inOut(time, [](float t) {
        constexpr float kSwing = 2 * std::numbers::pi_v<float> / 0.45F;
        return t == 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * kSwing);
    });
}

} // namespace engine::ease
