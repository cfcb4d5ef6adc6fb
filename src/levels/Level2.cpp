/*
 * Builds a number-tiles level that counts up, then down.
 */
#include "levels/Level2.h"

namespace plovix {

Level2::Level2() : NumberTilesLevel(2, kRounds, "g2_tap_1.mp3") {}

} // namespace plovix
