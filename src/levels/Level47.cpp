/*
 * Lights a random set of the board's 56 dots and compares their number with the one typed.
 */
#include "levels/Level47.h"

#include "levels/kit/Deal.h"

namespace plovix {
namespace {

constexpr int kPlaces = 56;
constexpr int kFewestDots = 15;
// The most dots for each round. It may not exceed kPlaces, since every dot needs a place of its
// own.
constexpr int kMostDots[] = {30, 45};

/// After the first round the board and its dots come back a moment after the hint.
constexpr float kComeBack = 0.2F;

} // namespace

Level47::Level47() : Level(47) {
    // Eight columns make seven rows. The dots are children of the board, so these are positions on
    // the board.
    const Grid grid{.columns = 8, .first = {29, dotBoard->size().height - 30}, .step = {47, -48}};
    for (int i = 0; i < kPlaces; ++i) {
        dotPictures.push_back(dotBoard->add<Picture>("game_57_dot.png"));
        dotPictures.back()->setPosition(grid[i]);
    }
}

void Level47::StartRound() {
    dotCount = chance().between(kFewestDots, ForRound(kMostDots));
    logDebug("CorrctAns = %d", dotCount);
    // Dots of the last round must go first, or they would add to the new ones.
    Vanish(dotPictures);
    Reveal(*dotBoard, sx, kComeBack, 0);
    for (const int place : chance().distinct(dotCount, 0, kPlaces - 1)) {
        Reveal(*dotPictures[place], 1, kComeBack, 0);
    }
    entry.Clear();
}

void Level47::onTouchBegan(Point at) {
    if (!keypad.Touch(at, entry).ok) {
        return;
    }
    if (entry.Value() == dotCount) {
        // This hides the dots along with their board; StartRound reveals it again.
        dotBoard->setScale(0);
        WinRound(0.5F);
    } else {
        LoseRound();
    }
}

} // namespace plovix
