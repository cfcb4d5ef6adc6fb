#pragma once

#include "levels/kit/Counter.h"
#include "play/Level.h"

namespace plovix {

/// Level 38: drag a long column of bars through the window, and count them.
class Level38 : public Level {
public:
    Level38() : Level(38) {}

private:
    void StartRound() override;
    std::string Hint() const override { return "Count total number of bars."; }
    void onTouchBegan(Point at) override;
    void onTouchMoved(Point at) override;

    Screen* const barColumn = add<Screen>();
    /// Keeps its value from round to round.
    Counter counter{*this, {.buttons = kButtonsWithTick}, chance().between(1, 10)};
    int barCount = 0;
    float scrollLimit = 0;
    float dragOffsetY = 0;
};

} // namespace plovix
