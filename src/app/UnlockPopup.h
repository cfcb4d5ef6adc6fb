#pragma once

#include "app/Screen.h"

namespace plovix {

/// Offers a level at its price. If the player is short of Plovix, yes opens the shop over it.
class UnlockPopup : public Popup {
public:
    static constexpr int kZOrder = 999;

    /// `onUnlocked` runs once the level has been paid for, and the popup then acts no more.
    UnlockPopup(Point questionPlace, std::function<void()> onUnlocked);

    /// `question` is formatted with the price.
    void Offer(int level, const char* question);
    /// Adds the coin and the player's balance above the question.
    void ShowBalance();

private:
    enum Tag { kYes = 8, kNo = 9 };

    void buttonCallback(Button& sender);
    void update(float elapsed) override;

    std::function<void()> onUnlocked;
    Label* questionLabel = nullptr;
    Label* balanceLabel = nullptr;
    int offeredLevel = 0;
    bool paid = false;
};

} // namespace plovix
