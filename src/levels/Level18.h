#pragma once

#include "levels/kit/Board.h"
#include "levels/kit/Counter.h"
#include "play/Level.h"

namespace plovix {

/// Level 18: count the spheres of one colour, and at last the letters of one kind.
class Level18 : public Level {
public:
    Level18();

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;

    const Pictures countItems;
    Counter counter{*this, {.buttons = kButtonsWithTick}};
    int targetKind = 0;
    int targetCount = 0;
};

} // namespace plovix
