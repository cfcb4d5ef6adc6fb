#pragma once

#include "engine/services/Plugins.h"

#include <deque>
#include <functional>

namespace plovix {

/// A store that charges nothing. The host says how each purchase ends.
class SandboxStore final : public engine::PurchasePlugin {
public:
    enum class Outcome { Success, Failure, Cancel };

    /// Must lead to one call of `Settle`, at once or later. Without it every purchase fails.
    std::function<void(const engine::Product&)> onPurchase;
    /// The outcome is reported on a later frame, and kept for as long as nobody listens.
    void Settle(engine::Product product, Outcome outcome);

    void start() override {}
    void setDebug(bool on) override { debug = on; }
    void purchase(const std::string& productName) override;
    void deliverReports() override;

private:
    std::deque<std::pair<engine::Product, Outcome>> reports;
    bool debug = false;
};

/// An ad network that never has an ad.
class NoAds final : public engine::AdPlugin {
public:
    void start() override {}
    void cache(const std::string& name) override { requests.push_back(name); }
    void show(const std::string& name) override { requests.push_back(name); }
    void deliverReports() override;

private:
    std::vector<std::string> requests;
};

class NoSecondAds final : public engine::SecondAdPlugin {
public:
    void start() override {}
    void setAutoCache(bool /*autoCache*/) override {}
};

/// Asks for a rating only when it is made to, and leaves the showing to the host.
class RatingPrompt final : public engine::RatingPlugin {
public:
    std::function<void(const engine::RatingTexts&)> onShow;

    void start() override {}
    void setTexts(const engine::RatingTexts& newTexts) override { texts = newTexts; }
    void show(bool force) override;

private:
    engine::RatingTexts texts;
};

/// The four plug-ins, for a host that has no store and no ad networks behind it.
struct StandIns {
    SandboxStore store;
    NoAds ads;
    NoSecondAds secondAds;
    RatingPrompt rating;

    engine::Plugins All() { return {store, ads, secondAds, rating}; }
};

} // namespace plovix
