/*
 * Runs a sliding puzzle of eight tiles and a gap. StartRound deals an order that can be solved,
 * and Slide swaps a touched neighbour of the gap with it in puzzleTiles while the picture follows.
 * A second after a touch InitTimer turns update on, which wins the round when the tiles rest in
 * order.
 */
#include "levels/Level22.h"

#include "levels/kit/Board.h"

namespace plovix {
namespace {

constexpr int kSide = 3;
constexpr Grid kGrid{.columns = kSide, .first = {180, 550}, .step = {202, -202}};
constexpr PuzzleCells kSolved{1, 2, 3, 4, 5, 6, 7, 8, 0};

/// No slide changes whether the count of pairs that are out of order is even.
bool IsSolvable(const PuzzleCells& cells) {
    int outOfOrder = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t later = i + 1; later < cells.size(); ++later) {
            // The gap takes no part. In 2 1 3 4 5 6 7 8 0 only the pair 2, 1 is out of order, so
            // the count is 1 and the deal is refused.
            outOfOrder += cells[later] != 0 && cells[later] < cells[i] ? 1 : 0;
        }
    }
    // A sideways slide leaves the reading order alone. On a board three wide, a slide up or down
    // passes two tiles, which changes the count by 0 or 2.
    return outOfOrder % 2 == 0;
}

bool AreNeighbours(int cell, int other) {
    // Counts steps by row and column. Cells 2 and 3 follow each other but are 1 row and 2 columns
    // apart, so they are not neighbours.
    return std::abs(cell / kSide - other / kSide) + std::abs(cell % kSide - other % kSide) == 1;
}

} // namespace

PuzzleCells DealSlidingPuzzle(Random& random) {
    PuzzleCells cells = kSolved;
    // Starting from kSolved forces at least one shuffle. Drawing a whole new order each time keeps
    // the accepted ones equally likely.
    while (cells == kSolved || !IsSolvable(cells)) {
        random.shuffle(cells);
    }
    return cells;
}

Level22::Level22() : Level(22) {
    AddPicture("game_28_cube_9.png", {384, 800});
}

Point Level22::PlaceOf(int cell) const {
    return SquarelyAt(*this, kGrid[cell]);
}

void Level22::StartRound() {
    const PuzzleCells numbers = DealSlidingPuzzle(chance());
    for (int cell = 0; cell < std::ssize(numbers); ++cell) {
        if (numbers[cell] != 0) {
            Picture* tile = puzzleTiles[cell] = AddPicture("game_28_cube_1.png", {});
            tile->setPosition(PlaceOf(cell));
            tile->setTag(numbers[cell]);
            WriteOn(*tile, std::to_string(numbers[cell]), 100);
        }
    }
}

std::string Level22::Hint() const {
    return "Solve the puzzle by ordering the number from 1 to 8.";
}

void Level22::onTouchBegan(Point at) {
    for (int cell = 0; cell < std::ssize(puzzleTiles); ++cell) {
        const Picture* tile = puzzleTiles[cell];
        // A tile that is still sliding ignores touches, so its moves cannot overlap.
        if (tile != nullptr && tile->isHit(at) && tile->runningActions() == 0) {
            // The order is not looked at for a second after a tap.
            unscheduleUpdate();
            scheduleOnce(&Level22::InitTimer, 1.0F);
            Slide(cell);
            return;
        }
    }
}

void Level22::Slide(int cell) {
    // Once the tiles are dealt exactly one entry is null, so the search finds the gap.
    const auto gap =
        static_cast<int>(std::ranges::find(puzzleTiles, nullptr) - puzzleTiles.begin());
    if (AreNeighbours(cell, gap)) {
        audio().playEffect("g8_display_img_1.mp3");
        // The move must be started before the swap, after which puzzleTiles[cell] is null.
        puzzleTiles[cell]->runAction(moveTo(0.5F, PlaceOf(gap)));
        std::swap(puzzleTiles[cell], puzzleTiles[gap]);
    }
}

void Level22::InitTimer(float) {
    scheduleUpdate();
}

void Level22::update(float) {
    const auto numberAtRest = [](const Picture* tile) {
        // A sliding tile counts as 0 and so cannot match 1 to 8, which holds the win back until
        // the last slide has ended.
        return tile != nullptr && tile->runningActions() == 0 ? tile->tag() : 0;
    };
    if (std::ranges::equal(puzzleTiles, kSolved, {}, numberAtRest)) {
        WinRound();
    }
}

} // namespace plovix
