/*
 * Sells packs of Plovix on top of the screen that opened it, and listens to the ad and purchase
 * plugins meanwhile. A press on a pack puts up the loading screen and starts a purchase; success,
 * failure and cancelling each take that screen down, and only success pays out. The ad callbacks
 * mute the music for an ad and bring it back afterwards.
 */
#include "shop/ShopScene.h"

#include "app/NativeInterface.h"
#include "app/SavedGame.h"
#include "shop/Packs.h"

namespace plovix {
namespace {

constexpr const char* kAdName = "gameover";
// Shared by the pack buttons and the shelf's pin, so that they move together.
constexpr float kPackRow = 626.137F;

/// A piece of the shop front that keeps its shape on a panel that the window's shape stretches: it
/// hangs from a point of the panel, by a distance that grows with the window's width alone.
struct Piece {
    const char* picture;
    Point pin;
    Point offset;
};

constexpr Piece kFront[] = {
    {"shop_foot.png", {384, 82}, {0, 42}},
    {"shop_shelf.png", {384, kPackRow}, {0, -165}}, // right under the packs
    {"shop_uses.png", {384, 342}, {0, 0}},
    {"shop_awning.png", {384, 942}, {0, -80}},
};

void LogAdEvent(const char* event, const std::string& name) {
    logDebug("%s, name : %s", event, name.c_str());
}

} // namespace

ShopScene::ShopScene() {
    AddStretched(kBackdrop);
    AddStretched("bg_shop.png");
    for (const auto& [picture, pin, offset] : kFront) {
        // The pin follows the stretched panel, while the offset is scaled by sx in both
        // directions. At an sx of 1.5 the shelf hangs 247.5 below its pin instead of 165.
        AddPicture(picture, pin)->setPosition(At(pin) + offset * sx);
    }
    menu = AddMenu(&ShopScene::buttonAction);
    AddButton(*menu, "btn_home.png", kHome, {384, 174});
    for (int i = 0; i < std::ssize(kPacks); ++i) {
        // The tag carries the row in kPacks, and buttonAction subtracts kFirstPack to get it back.
        // The three buttons stand at x 189.723, 384 and 578.277.
        AddButton(*menu, kPacks[i].picture, kFirstPack + i,
                  {189.723F + 194.277F * static_cast<float>(i), kPackRow});
    }
    setTouchMode(TouchMode::Swallows);

    // Set before show, so that no callback of this ad is missed.
    plugins().ads.setListener(*this);
    plugins().ads.show(kAdName);
    plugins().purchases.setListener(*this);
}

ShopScene::~ShopScene() {
    // Another listener may have registered since, and must not be removed here.
    if (plugins().ads.listener() == this) {
        plugins().ads.removeListener();
    }
    if (plugins().purchases.listener() == this) {
        plugins().purchases.removeListener();
    }
}

void ShopScene::buttonAction(Button& sender) {
    PlayClick();
    if (sender.tag() == kHome) {
        // Stops a purchase or a second close from starting in the 0.3 seconds before removal.
        menu->setEnabled(false);
        scheduleOnce(&ShopScene::RemoveClass, 0.3F);
    } else {
        NativeInterface::ShowLoadingScreen("Loading...");
        plugins().purchases.purchase(kPacks[sender.tag() - kFirstPack].productName);
    }
}

void ShopScene::RemoveClass(float) {
    plugins().ads.removeListener();
    plugins().purchases.removeListener();
    runAction(sequence(scaleTo(0, 0), removeSelf()));
}

void ShopScene::onTouchEnded(Point) {
    logDebug("touch ended");
}

void ShopScene::onSuccess(const Product& product) {
    logDebug("purchased: id : %s", product.id.c_str());
    NativeInterface::DismissLoadingScreen();
    for (const Pack& pack : kPacks) {
        // A product whose id matches no row earns nothing.
        if (product.id == pack.storeId) {
            saved::Earn(pack.credit);
        }
    }
}

void ShopScene::onFailure(const Product&, const std::string& message) {
    NativeInterface::DismissLoadingScreen();
    logDebug("fail : %s", message.c_str());
}

void ShopScene::onCanceled(const Product&) {
    NativeInterface::DismissLoadingScreen();
}

void ShopScene::onAdReceived(const std::string& name) {
    LogAdEvent(__func__, name);
}

void ShopScene::onAdFailedToReceive(const std::string& name, const std::string& message) {
    logDebug("%s, name : %s, msg : %s", __func__, name.c_str(), message.c_str());
}

void ShopScene::onAdWillPresent(const std::string& name) {
    audio().setMusicVolume(0);
    LogAdEvent(__func__, name);
}

void ShopScene::onAdWillDismiss(const std::string& name) {
    LogAdEvent(__func__, name);
}

void ShopScene::onAdDidDismiss(const std::string&) {
    // Music stays muted if the player has switched sound off.
    if (Sound_flag) {
        audio().setMusicVolume(1);
    }
    // Uses the name that the constructor shows, so the ad is prepared for a later visit.
    plugins().ads.cache(kAdName);
}

void ShopScene::onAdWillLeaveApplication(const std::string& name) {
    LogAdEvent(__func__, name);
}

} // namespace plovix
