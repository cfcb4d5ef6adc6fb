#pragma once

#include "app/Screen.h"

namespace plovix {

/// Sells packs of Plovix. It covers the screen that opens it and swallows every touch, and while
/// it is open it hears the purchase and ad plug-ins.
class ShopScene : public Screen, public PurchaseListener, public AdListener {
public:
    static std::shared_ptr<ShopScene> create() { return std::make_shared<ShopScene>(); }
    ShopScene();
    ~ShopScene() override;

private:
    enum Tag { kHome = 2, kFirstPack = 3 };

    void buttonAction(Button& sender);
    void RemoveClass(float elapsed);
    void onTouchEnded(Point at) override;

    void onSuccess(const Product& product) override;
    void onFailure(const Product& product, const std::string& message) override;
    void onCanceled(const Product& product) override;

    void onAdReceived(const std::string& name) override;
    void onAdFailedToReceive(const std::string& name, const std::string& message) override;
    void onAdWillPresent(const std::string& name) override;
    void onAdWillDismiss(const std::string& name) override;
    void onAdDidDismiss(const std::string& name) override;
    void onAdWillLeaveApplication(const std::string& name) override;

    Menu* menu = nullptr;
};

} // namespace plovix
