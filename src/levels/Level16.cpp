/*
 * Builds a number-tiles level from a table of rounds and a tap sound.
 */
#include "levels/Level16.h"

namespace plovix {

Level16::Level16() : NumberTilesLevel(16, kRounds, "tap_2.mp3") {}

} // namespace plovix
