#pragma once

#include "play/ResultScreen.h"

namespace plovix {

class Level;

/// Ends a lost round: retry, home, the shop, or one of three ways to go on for Plovix.
class GameOver : public ResultScreen {
public:
    explicit GameOver(Level& level);

    Label* const titleLabel = AddLabel("OOPS! TRY AGAIN!", 50, {384, 712}, kBlack);
    Label* const messageLabel = AddParagraph("Never Give Up.", 40, {384, 550}, 600, kBlack);

private:
    enum Tag {
        kRetry = 3,
        kHome,
        kSaveMe,
        kReplay,
        kSkip,
        kFinish,
        kPopupShop,
        kClose,
        kShop,
        kMusic
    };

    void AddSaveMePopup();
    void buttonCallback(Button& sender) override;
    void OpenShop();
    /// Opens the shop instead if the player cannot pay.
    bool Charge(int price);
    void RedirectLevelRound(float elapsed = 0);

    Level& level;
    Popup* SaveMePopup = nullptr;
    Menu* saveMeMenu = nullptr;
};

} // namespace plovix
