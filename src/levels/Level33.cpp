/*
 * Sets up the shared matching game with nine of twelve pictures in three columns, asked and
 * offered coming from the same files.
 */
#include "levels/Level33.h"

namespace plovix {

Level33::Level33()
    : MatchLevel(33, {.rounds = kFiles,
                      .setSize = 12,
                      .offeredCount = 9,
                      .deal = Deal::kChoose,
                      .grid = {.columns = 3, .first = {150, 512}, .step = {220, -200}},
                      .offeredScale = 0.5F,
                      .tapSound = "g33_tap.mp3",
                      .hint = "Find the perfect match."}) {}

} // namespace plovix
