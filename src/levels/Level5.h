#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 5: watch cards light up one by one, and tap them in the same order.
class Level5 : public Level {
public:
    Level5();

private:
    void StartRound() override;
    std::string Hint() const override;
    bool TakesTouches() const override { return !inputLocked; }
    void onTouchBegan(Point at) override;
    void ShowCards(float elapsed);
    void NormalCards();
    void StartProgress(float elapsed);

    const Pictures cards;
    std::vector<int> sequence;
    std::size_t shownCount = 0;
    std::size_t tapIndex = 0;
    bool inputLocked = true;
};

} // namespace plovix
