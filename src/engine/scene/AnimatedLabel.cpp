/*
 * Starts the same action on each letter of a label, delayed in proportion to the letter's place.
 */
#include "engine/scene/AnimatedLabel.h"

#include "engine/time/Actions.h"

namespace engine {
namespace {

constexpr Color kRainbow[] = {{255, 0, 0}, {255, 153, 51}, {255, 255, 0},  {0, 255, 0},
                              {0, 0, 255}, {102, 0, 204},  {255, 51, 255}, kWhite};

} // namespace

// With five letters and a spread of 2 the third waits 2 * 2 / 4 = 1 second. The first is set apart
// so that a single letter does not divide 0 by 0.
float AnimatedLabel::turnOf(std::size_t index, float spread) const {
    return index == 0 ? 0
                      : spread * static_cast<float>(index) / static_cast<float>(text().size() - 1);
}

void AnimatedLabel::animateJump(float spread, float height) {
    for (std::size_t i = 0; i < text().size(); ++i) {
        // The wait is inside the repetition, so it is repeated along with the jump.
        letter(i).runAction(forever(after(turnOf(i, spread), jumpBy(0.5F, {}, height))));
    }
}

void AnimatedLabel::animateRainbow(float spread) {
    for (std::size_t i = 0; i < text().size(); ++i) {
        std::vector<Action> tints;
        for (const Color tint : kRainbow) {
            tints.push_back(tintTo(0.2F, tint));
        }
        letter(i).runAction(after(turnOf(i, spread), sequence(std::move(tints))));
    }
}

} // namespace engine
