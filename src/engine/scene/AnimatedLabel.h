#pragma once

#include "engine/scene/Label.h"

namespace engine {

/// A label whose letters take turns: the first starts at once and the last `spread` seconds later.
class AnimatedLabel : public Label {
public:
    using Label::Label;

    /// Each letter waits its turn and jumps, again and again.
    void animateJump(float spread, float height);
    /// Each letter sweeps once through the rainbow and back to white.
    void animateRainbow(float spread);

private:
    float turnOf(std::size_t index, float spread) const;
};

} // namespace engine
