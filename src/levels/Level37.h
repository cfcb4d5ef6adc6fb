#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 37: watch the arrows light up, and tap them in the same order.
class Level37 : public Level {
public:
    Level37();

private:
    void StartRound() override;
    std::string Hint() const override;
    bool TakesTouches() const override { return !inputLocked; }
    void onTouchBegan(Point at) override;
    void Light(int arrow, float seconds);
    void ColorShape(float elapsed);
    void NormalShape(float elapsed);
    void EnableTouch(float elapsed);

    Pictures arrows;
    Label* const statusLabel = AddLabel("", 50, {384, 800});
    /// The arrows that have been lit so far in this round.
    std::vector<int> sequence;
    std::size_t inputIndex = 0;
    bool inputLocked = true;
};

} // namespace plovix
