#pragma once

#include "support/Player.h"

namespace plovix {

/// From the splash screen to the level select, once it stands still.
void GoToLevelSelect(Player& player);

/// Plays from the level select, on level 1, to the completed screen of level 50, by touches alone.
/// It buys each level with what it has earned, and plays the last one again while it is short.
void PlayCampaign(Player& player);

} // namespace plovix
