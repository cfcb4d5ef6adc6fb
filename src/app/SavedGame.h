#pragma once

/// Everything that outlives a run: the balance, the unlocked levels and their best grades.
namespace plovix::saved {

/// Hands a new player the starting balance, and leaves a returning one alone.
void WriteFirstRunDefaults();

int Balance();
void Earn(int amount);
/// Takes nothing, and answers false, if the balance is too low.
[[nodiscard]] bool Spend(int price);

bool IsUnlocked(int level);
/// Pays the level's price and unlocks it, or answers false.
[[nodiscard]] bool Unlock(int level);

int BestStars(int level);
/// Keeps the grade only if it is better than the best so far.
void RecordStars(int level, int stars);

} // namespace plovix::saved
