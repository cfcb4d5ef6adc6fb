/*
 * Sets up the shared matching game with six pictures offered from a set of six, so the whole set
 * is on show.
 */
#include "levels/Level36.h"

namespace plovix {

Level36::Level36()
    : MatchLevel(36, {.rounds = kSets,
                      .setSize = 6,
                      .offeredCount = 6,
                      .deal = Deal::kScatter,
                      .grid = {.columns = 3, .first = {150, 512}, .step = {220, -300}},
                      .offeredScale = 0.7F,
                      .tapSound = "tap_2.mp3",
                      .hint = "Find its right part."}) {}

} // namespace plovix
