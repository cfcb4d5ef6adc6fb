/*
 * Answers the game's store, ad and rating requests with no service behind them. Purchase outcomes
 * and ad requests queue up until deliverReports tells the listener, while a forced rating goes
 * straight to the host.
 */
#include "host/common/StandIns.h"

#include "engine/services/Log.h"
#include "shop/Packs.h"

#include <algorithm>
#include <utility>

namespace plovix {

void SandboxStore::purchase(const std::string& productName) {
    if (debug) {
        engine::logDebug("store: purchase of %s", productName.c_str());
    }
    const auto* pack = std::ranges::find(kPacks, productName, &Pack::productName);
    if (pack != kPacks.end() && onPurchase) {
        onPurchase({productName, pack->storeId});
    } else {
        // Even this failure is queued, so the listener is not called from within purchase.
        Settle({productName, ""}, Outcome::Failure);
    }
}

void SandboxStore::Settle(engine::Product product, Outcome outcome) {
    reports.emplace_back(std::move(product), outcome);
}

void SandboxStore::deliverReports() {
    while (listener() != nullptr && !reports.empty()) {
        // Copied and popped before the call, as a listener may buy again and add to the queue.
        const auto [product, outcome] = reports.front();
        reports.pop_front();
        switch (outcome) {
        case Outcome::Success:
            listener()->onSuccess(product);
            break;
        case Outcome::Failure:
            listener()->onFailure(product, "the store cannot sell " + product.name);
            break;
        case Outcome::Cancel:
            listener()->onCanceled(product);
        }
    }
}

void NoAds::deliverReports() {
    // Emptied first, so a request made during a report waits for the next call. Without a listener
    // the requests are dropped.
    for (const std::string& name : std::exchange(requests, {})) {
        if (listener() != nullptr) {
            listener()->onAdFailedToReceive(name, "there is no ad network here");
        }
    }
}

void RatingPrompt::show(bool force) {
    if (force && onShow) {
        onShow(texts);
    }
}

} // namespace plovix
