#pragma once

#include "app/Screen.h"
#include "engine/scene/FillBar.h"

namespace plovix {

inline constexpr int HudZOrder = 999;

/// The length in seconds of a run of the bar that starts while `CountRound` is `round`. A level
/// with lengths of its own has none beyond its third.
std::optional<float> RoundDuration(int level, int round);

/// Adds an empty bar across the top of a screen.
FillBar* AddTimerBar(Screen& screen);

/// The countdown bar. It starts its first run when it is made.
class ProgressHud : public Screen {
public:
    /// `onFull` is told that time is up, and answers whether that ended the round. If not, the
    /// bar stays full.
    explicit ProgressHud(std::function<bool()> onFull);

    /// Empties the bar and starts a run. An older run goes on, and shows if there is no new one.
    void ResetTimer(float elapsed = 0);
    /// Stops every run, and leaves the bar as it is.
    void StopProgress(float elapsed = 0);

    FillBar* const timerBar = AddTimerBar(*this);

private:
    void update(float elapsed) override;

    std::function<bool()> onFull;
};

} // namespace plovix
