#pragma once

#include "play/ResultScreen.h"

namespace plovix {

class UnlockPopup;

/// Ends a won level. Making it saves the grade and pays the reward.
class GameCompleted : public ResultScreen {
public:
    GameCompleted();

private:
    enum Tag { kNext = 3, kRetry, kHome, kShare, kMusic };

    void AddButtons();
    void AddStars(int stars);
    void buttonCallback(Button& sender) override;
    void StartNextLevel();

    const int level = WhichLevelNo;
    const bool isLastLevel = level == kLevelCount;
    UnlockPopup* unlockPopup = nullptr;
};

} // namespace plovix
