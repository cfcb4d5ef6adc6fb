/*
 * Offers the ways on after a loss, with the paid ones in a popup that has a menu of its own.
 * Presses in both menus meet in buttonCallback. A paid choice goes through Charge, which takes the
 * price and locks both menus or else opens the shop, and then either the level goes on under this
 * screen or it is completed.
 */
#include "play/GameOver.h"

#include "app/NativeInterface.h"
#include "app/SavedGame.h"
#include "levels/LevelTable.h"
#include "play/Level.h"
#include "shop/ShopScene.h"

namespace plovix {
namespace {

// Replay deals the lost round again, skip moves on to the next one, and finish completes the level
// with the most stars.
constexpr int kReplayPrice = 10;
constexpr int kSkipPrice = 90;
constexpr int kFinishPrice = 250;

} // namespace

GameOver::GameOver(Level& level) : ResultScreen(Entrance::OverBackdrop), level(level) {
    audio().playEffect("loose.mp3");
    AddButton(*menu, "btn_retry.png", kRetry, {304, 400.604F});
    AddButton(*menu, "btn_home_1.png", kHome, {384, 260.604F});
    AddButton(*menu, "btn_save_me.png", kSaveMe, {464, 400.604F});
    AddMusicButton(kMusic, {544, 260.604F});
    AddButton(*menu, "btn_shop.png", kShop, {224, 260.604F});
    AddSaveMePopup();
    messageLabel->setText(level.GameOverMessage());
    NativeInterface::AddInterstitialAd();
}

void GameOver::AddSaveMePopup() {
    SaveMePopup = addChild(std::make_shared<Popup>(), 999);
    SaveMePopup->AddStretched(kBackdrop);
    SaveMePopup->AddStretched("bg_mini_shop.png");
    // Both menus share one callback, so tags must be unique across them.
    saveMeMenu = SaveMePopup->add<Menu>(std::bind_front(&GameOver::buttonCallback, this));
    AddButton(*saveMeMenu, "btn_mini_shop_1.png", kReplay, {384, 694.013F});
    AddButton(*saveMeMenu, "btn_mini_shop_2.png", kSkip, {384, 542.22F});
    AddButton(*saveMeMenu, "btn_mini_shop_3.png", kFinish, {384, 390.427F});
    AddButton(*saveMeMenu, "btn_mini_shop_4.png", kPopupShop, {384, 238.634F});
    AddButton(*saveMeMenu, "btn_close.png", kClose, {690, 904});
}

void GameOver::buttonCallback(Button& sender) {
    const int tag = sender.tag();
    // While the popup is shown, tags 3 to 5 (retry, home and save me) are ignored. The order of
    // the Tag enum therefore matters.
    if (tag == kNoTag || (SaveMePopup->IsShown() && tag <= kSaveMe)) {
        return;
    }
    PressFeedback(sender);
    switch (tag) {
    case kRetry:
        LeaveForLevel();
        break;
    case kHome:
        LeaveForLevelSelect(kFadeSeconds);
        break;
    case kSaveMe:
        SaveMePopup->Show();
        break;
    case kClose:
        SaveMePopup->Park();
        break;
    case kReplay:
        // After a loss in round 3 the count drops to 2, and NextRound raises it to 3 again. A loss
        // in round 1 gives 0, which RedirectLevelRound treats apart.
        if (Charge(kReplayPrice)) {
            // The round before is won once more, which deals the lost one again.
            --CountRound;
            RedirectLevelRound();
        }
        break;
    case kSkip:
        // The count stays as it is, so NextRound goes from a lost round 3 to round 4, or completes
        // the level if 3 was the last.
        if (Charge(kSkipPrice)) {
            RedirectLevelRound();
        }
        break;
    case kFinish:
        if (Charge(kFinishPrice)) {
            // Must be set before Complete, whose screen reads the stars in its constructor.
            LevelTotalStar[WhichLevelNo] = kMostStars;
            level.Complete();
            removeFromParent();
        }
        break;
    case kMusic:
        ToggleSound();
        break;
    default:
        // Takes both shop buttons, the one on the panel and the one in the popup.
        OpenShop();
    }
}

void GameOver::OpenShop() {
    addChild(ShopScene::create(), OverlayZOrder);
}

bool GameOver::Charge(int price) {
    if (!saved::Spend(price)) {
        OpenShop();
        return false;
    }
    // Keeps a second press from paying again while this screen is on its way out.
    menu->setEnabled(false);
    saveMeMenu->setEnabled(false);
    return true;
}

void GameOver::RedirectLevelRound(float) {
    // There is no round before the first to go on from, so the whole level is built anew.
    if (CountRound == 0) {
        CountRound = 1;
        director().replaceScene(CreateLevelScene(WhichLevelNo), kFadeSeconds);
    } else {
        level.PaidContinue();
        SlideAway(0.5F);
    }
}

} // namespace plovix
