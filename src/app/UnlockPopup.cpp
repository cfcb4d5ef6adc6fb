/*
 * Asks whether to buy a level, and on yes either unlocks it and runs the owner's callback or opens
 * the shop. Offer stores the level that a later yes pays for.
 */
#include "app/UnlockPopup.h"

#include "app/SavedGame.h"
#include "shop/ShopScene.h"

namespace plovix {

UnlockPopup::UnlockPopup(Point questionPlace, std::function<void()> onUnlocked)
    : onUnlocked(std::move(onUnlocked)) {
    Menu& menu = *AddMenu(&UnlockPopup::buttonCallback);
    AddShield(menu, "overlay.png");
    AddShield(menu, "bg_mini_shop_2.png");
    AddButton(menu, "btn_mini_shop_2_yes.png", kYes, {284, 441.084F});
    AddButton(menu, "btn_mini_shop_2_no.png", kNo, {484, 441.084F});
    questionLabel = AddParagraph("", 35, questionPlace, 600, kBlack);
}

void UnlockPopup::Offer(int level, const char* question) {
    offeredLevel = level;
    questionLabel->setText(format(question, LevelPrice(level)));
    Show();
}

// update is scheduled only here, because `balanceLabel` is null until this has run.
void UnlockPopup::ShowBalance() {
    AddPicture("plovix.png", {300, 680});
    balanceLabel = AddLabel("", 50, {420, 680}, kBlack);
    update(0);
    scheduleUpdate();
}

void UnlockPopup::update(float) {
    balanceLabel->setText(std::to_string(saved::Balance()));
}

void UnlockPopup::buttonCallback(Button& sender) {
    if (paid || sender.tag() == kNoTag) {
        return;
    }
    PressFeedback(sender);
    if (sender.tag() == kNo) {
        Park();
    } else if (saved::Unlock(offeredLevel)) {
        // Set before the callback, so that no later press can pay again.
        paid = true;
        onUnlocked();
    } else {
        // The popup stays open behind the shop, so yes can be tried again afterwards.
        addChild(ShopScene::create(), OverlayZOrder);
    }
}

} // namespace plovix
