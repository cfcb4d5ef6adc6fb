#pragma once

#include "play/Level.h"

namespace plovix {

/// The number in each of the nine cells, row by row. 0 is the gap.
using PuzzleCells = std::array<int, 9>;

/// Any arrangement that can be solved and is not solved yet, each as likely as the next.
PuzzleCells DealSlidingPuzzle(Random& random);

/// Level 22: slide eight numbered tiles into order.
class Level22 : public Level {
public:
    Level22();

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;
    void update(float elapsed) override;
    void Slide(int cell);
    void InitTimer(float elapsed);
    Point PlaceOf(int cell) const;

    /// By the cell that each is in or on its way to, and tagged with its number. The gap is null.
    std::array<Picture*, 9> puzzleTiles{};
};

} // namespace plovix
