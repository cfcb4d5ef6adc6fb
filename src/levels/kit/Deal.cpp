/*
 * Brings dealt pictures on, at once or by a delayed growth.
 */
#include "levels/kit/Deal.h"

namespace plovix {

void Reveal(Picture& picture, float scale, float wait, float seconds, bool atOnce) {
    if (atOnce) {
        picture.setScale(scale);
    } else {
        picture.runAction(after(wait, scaleTo(seconds, scale)));
    }
}

void RevealInTurn(const Pictures& pictures, float scale, float step, float seconds) {
    for (int i = 0; i < std::ssize(pictures); ++i) {
        // When not shown at once, the first waits too: step 0.5 gives 0.5, 1.0, 1.5.
        Reveal(*pictures[i], scale, step * static_cast<float>(i + 1), seconds);
    }
}

} // namespace plovix
