#pragma once

#include "levels/kit/Board.h"

namespace plovix {

/// Whether the running round is the first, which is dealt before the level's first hint and so is
/// on show at once. A later round is dealt under its hint and comes on once it is played.
inline bool DealsAtOnce() {
    return CountRound == 1;
}

/// Brings a picture of a deal on: at once, or else `wait` seconds into the round, growing to
/// `scale` in `seconds`.
void Reveal(Picture& picture, float scale, float wait, float seconds, bool atOnce = DealsAtOnce());

/// Brings the pictures of a deal on one after another, `step` seconds apart.
void RevealInTurn(const Pictures& pictures, float scale, float step, float seconds);

} // namespace plovix
