#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 43: memorise a column of words or numbers, and find the one that is then slipped in.
class Level43 : public Level {
public:
    Level43() : Level(43) {}

private:
    void StartRound() override;
    std::string Hint() const override;
    bool TakesTouches() const override { return tapsAllowed; }
    void onTouchBegan(Point at) override;
    void Memorize(float elapsed);
    void AddItem(const char* text);
    void RemoveItems();

    /// The added item is the last.
    Pictures cubes;
    bool tapsAllowed = false;
};

} // namespace plovix
