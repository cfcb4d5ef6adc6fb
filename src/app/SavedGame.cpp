/*
 * Keeps the player's progress in the engine's settings, with a key per level for unlocks and
 * stars. Nothing here commits; Engine does so after each frame and touch.
 */
#include "app/SavedGame.h"

#include "app/SharedState.h"
#include "engine/Engine.h"

#include <limits>

namespace plovix::saved {
namespace {

constexpr const char* kFirstTimeKey = "FirstTime";
constexpr const char* kBalanceKey = "Plovix";
constexpr int kStartingBalance = 100;

std::string UnlockKey(int level) {
    return "IsLevelUnlock" + std::to_string(level);
}

std::string StarsKey(int level) {
    return "TotalStar" + std::to_string(level);
}

} // namespace

void WriteFirstRunDefaults() {
    if (!settings().getBool(kFirstTimeKey)) {
        settings().setBool(kFirstTimeKey, true);
        settings().setInteger(kBalanceKey, kStartingBalance);
    }
}

int Balance() {
    return settings().getInteger(kBalanceKey);
}

// Stops at the largest int instead of overflowing: at 10 below it, earning 50 takes the smaller
// value, max - 50, and adds 50. The amount must not be negative, or the subtraction itself
// overflows.
void Earn(int amount) {
    settings().setInteger(kBalanceKey,
                          std::min(Balance(), std::numeric_limits<int>::max() - amount) + amount);
}

bool Spend(int price) {
    if (Balance() < price) {
        return false;
    }
    settings().setInteger(kBalanceKey, Balance() - price);
    return true;
}

bool IsUnlocked(int level) {
    return settings().getBool(UnlockKey(level));
}

// Charges on every call, also for a level already unlocked, so ask IsUnlocked first. Level 6 costs
// 100, the whole starting balance.
bool Unlock(int level) {
    if (!Spend(LevelPrice(level))) {
        return false;
    }
    settings().setBool(UnlockKey(level), true);
    return true;
}

int BestStars(int level) {
    return std::clamp(settings().getInteger(StarsKey(level)), 0, kMostStars);
}

void RecordStars(int level, int stars) {
    if (stars > BestStars(level)) {
        settings().setInteger(StarsKey(level), stars);
    }
}

} // namespace plovix::saved
