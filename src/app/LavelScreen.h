#pragma once

#include "app/Screen.h"

namespace plovix {

class UnlockPopup;

/// The level select: a carousel of fifty cards, of which the middle one can be played or bought.
class LavelScreen : public Screen {
public:
    static std::shared_ptr<Scene> createScene();
    LavelScreen();

private:
    struct Card {
        Picture* face = nullptr;
        Picture* lock = nullptr;
    };

    Card AddCard(int level);
    Picture* AddBottomButton(const std::string& file, float x, float slideDelay);
    void AddHeader();

    /// Where the carousel stands when this card is in the middle.
    Point RestOf(int level) const;
    void TurnTo(int level, float seconds);
    bool Page(Point at);
    bool Swipe(float travel, float seconds);
    void ChooseCard();
    void StartLevel(float wait);
    void RedirectLevel(float elapsed);
    static void Touch_Enable();
    static void Touch_Disable();

    void update(float elapsed) override;
    void onTouchBegan(Point at) override;
    void onTouchMoved(Point at) override;
    void onTouchEnded(Point at) override;
    void onTouchCancelled(Point at) override;

    Node* carousel = nullptr;
    /// Indexed by level number.
    std::array<Card, kLevelCount + 1> cards{};
    Picture* homeButton = nullptr;
    Picture* nextButton = nullptr;
    Picture* backButton = nullptr;
    Label* balanceLabel = nullptr;
    UnlockPopup* unlockPopup = nullptr;

    /// Whether the carousel follows the finger.
    bool armed = false;
    float touchStartX = 0;
    float dragOffset = 0;
};

} // namespace plovix
