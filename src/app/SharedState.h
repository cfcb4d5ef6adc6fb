#pragma once

#include "engine/audio/Audio.h"

#include <array>

namespace plovix {

using namespace engine;

inline constexpr int kLevelCount = 50;
inline constexpr int kMostStars = 5;

/// Indexed by level number.
using PerLevel = std::array<int, 150>;

// What the screens and the levels tell each other. None of it is saved.

/// The level being played or about to be started.
inline int WhichLevelNo = 1;
/// The running level's round, counted from 1.
inline int CountRound = 1;
/// The card in the middle of the level select.
inline int current = 1;
inline PerLevel NoOfRound{};
/// How much of the countdown the rounds have used, summed over every attempt since the launch.
inline PerLevel CountForStar{};
/// The latest grade: 3, 4 or 5 stars, and 0 until there is one.
inline PerLevel LevelTotalStar{};
inline EffectId rocketsound = 0;
inline EffectId ClockSound = 0;
inline bool Sound_flag = true;
/// Whether the music has been started.
inline bool PlayMusic = false;

/// Gives all of the above their values at launch.
void ResetSharedState();

/// Switches the music and the effects off, or on again.
void ToggleSound();

/// What it costs to unlock a level. Each star earned in it pays a fifth of that.
constexpr int LevelPrice(int level) {
    return 50 * ((level + 4) / 5);
}

} // namespace plovix
