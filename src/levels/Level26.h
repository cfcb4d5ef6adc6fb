#pragma once

#include "play/Level.h"

namespace plovix {

/// Level 26: tap the picture an exact number of times. The count is never shown, and is judged
/// only when the level's own bar is full.
class Level26 : public Level {
public:
    Level26();

private:
    void StartRound() override;
    std::string Hint() const override { return format("Tap %d times. ", targetTaps); }
    void onTouchBegan(Point at) override;
    void update(float elapsed) override;

    Picture* const tapObject;
    FillBar* const roundBar = AddTimerBar(*this);
    int targetTaps = 0;
    int tapCount = 0;
};

} // namespace plovix
