#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 12: swipe twenty bars off to the left or the right, by their colour.
class Level12 : public Level {
public:
    Level12();

private:
    void StartRound() override;
    std::string Hint() const override;
    bool TakesTouches() const override { return !touchLocked; }
    void onTouchBegan(Point at) override;
    void onTouchEnded(Point at) override;
    void onTouchCancelled(Point at) override;
    void Swipe(int bar, int side);
    void ReleaseBar();
    void TouchEnable(float elapsed);

    /// Each is tagged with the side it belongs to.
    const Pictures bars;
    Point touchStart;
    std::optional<int> selectedBar;
    bool touchLocked = false;
    int sortedCount = 0;
};

} // namespace plovix
