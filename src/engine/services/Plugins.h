#pragma once

#include <string>
#include <vector>

namespace engine {

/// A plug-in that reports to one listener, on the main thread and between frames.
template <class Listener> class ReportingPlugin {
public:
    virtual ~ReportingPlugin() = default;

    void setListener(Listener& listener) { listener_ = &listener; }
    void removeListener() { listener_ = nullptr; }
    Listener* listener() const { return listener_; }

    /// Called by the engine at the start of every frame.
    virtual void deliverReports() = 0;

private:
    Listener* listener_ = nullptr;
};

struct Product {
    std::string name;
    /// What the store knows the product by.
    std::string id;
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    virtual void onInitialized(bool /*success*/) {}
    virtual void onSuccess(const Product& product) = 0;
    virtual void onFailure(const Product& product, const std::string& message) = 0;
    virtual void onCanceled(const Product& product) = 0;
    virtual void onProductRequestSuccess(const std::vector<Product>& /*products*/) {}
    virtual void onProductRequestFailure(const std::string& /*message*/) {}
};

class PurchasePlugin : public ReportingPlugin<PurchaseListener> {
public:
    virtual void start() = 0;
    virtual void setDebug(bool debug) = 0;
    virtual void purchase(const std::string& productName) = 0;
};

class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void onAdReceived(const std::string& name) = 0;
    virtual void onAdFailedToReceive(const std::string& name, const std::string& message) = 0;
    virtual void onAdWillPresent(const std::string& name) = 0;
    virtual void onAdWillDismiss(const std::string& name) = 0;
    virtual void onAdDidDismiss(const std::string& name) = 0;
    virtual void onAdWillLeaveApplication(const std::string& name) = 0;
};

class AdPlugin : public ReportingPlugin<AdListener> {
public:
    virtual void start() = 0;
    virtual void cache(const std::string& name) = 0;
    virtual void show(const std::string& name) = 0;
};

/// A second ad network, which fetches its ads by itself.
class SecondAdPlugin {
public:
    virtual ~SecondAdPlugin() = default;

    virtual void start() = 0;
    virtual void setAutoCache(bool autoCache) = 0;
};

struct RatingTexts {
    std::string title;
    std::string message;
    std::string cancelButton;
    std::string rateButton;
    std::string laterButton;
};

class RatingPlugin {
public:
    virtual ~RatingPlugin() = default;

    virtual void start() = 0;
    virtual void setTexts(const RatingTexts& texts) = 0;
    /// Unless forced, the plug-in decides whether this is a good moment to ask.
    virtual void show(bool force) = 0;
};

struct Plugins {
    PurchasePlugin& purchases;
    AdPlugin& ads;
    SecondAdPlugin& secondAds;
    RatingPlugin& rating;
};

} // namespace engine
