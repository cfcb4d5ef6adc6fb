#pragma once

#include "play/Overlay.h"

namespace plovix {

/// What the game-over and the level-completed screen have in common. Either acts once: after a
/// press that leaves it or pays, its buttons do nothing more.
class ResultScreen : public Overlay {
protected:
    using Overlay::Overlay;

    void AddMusicButton(int tag, Point at);
    /// Starts the level in `WhichLevelNo` from its first round, by way of the loading screen.
    void LeaveForLevel();
    void LeaveForLevelSelect(float fadeSeconds);

private:
    void RedirectLevel(float elapsed);
};

} // namespace plovix
