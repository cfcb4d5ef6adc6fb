/*
 * Fills the bar from 0 to 100 over the time that RoundDuration gives for the current level and
 * round. Each frame, update checks for a full bar, stops it and asks onFull whether that ended the
 * round.
 */
#include "play/ProgressHud.h"

namespace plovix {

std::optional<float> RoundDuration(int level, int round) {
    const auto ofThree = [round](std::array<float, 3> lengths) {
        // Rounds count from 1; round 4 already has no length.
        return round <= 3 ? std::optional(lengths[round - 1]) : std::nullopt;
    };
    switch (level) {
    case 22:
        return 60;
    case 35:
    case 49:
        return ofThree({60, 50, 40});
    case 47:
        return ofThree({20, 20, 15});
    case 48:
        return ofThree({25, 20, 25});
    default:
        constexpr float kUsual[] = {35, 30, 20, 20, 15, 10};
        // Round 4 gets 20 seconds, and round 6 and all later ones 10.
        return kUsual[std::min<int>(round, std::size(kUsual)) - 1];
    }
}

FillBar* AddTimerBar(Screen& screen) {
    FillBar* bar =
        screen.addChild(std::make_shared<FillBar>("timer.png", FillBar::kRightwards), HudZOrder);
    bar->setAnchor({0, 0.5F});
    return screen.Stretch(bar, {0, 1019});
}

ProgressHud::ProgressHud(std::function<bool()> onFull) : onFull(std::move(onFull)) {
    ResetTimer();
    scheduleUpdate();
}

void ProgressHud::ResetTimer(float) {
    timerBar->setPercentage(0);
    if (const std::optional<float> seconds = RoundDuration(WhichLevelNo, CountRound)) {
        timerBar->runAction(progressTo(*seconds, 100));
    }
}

void ProgressHud::StopProgress(float) {
    timerBar->stopAllActions();
}

void ProgressHud::update(float) {
    if (timerBar->percentage() >= 100) {
        StopProgress();
        if (onFull()) {
            // Without this the full bar would report again in the next frame. A false answer
            // leaves it full, so onFull is asked again.
            timerBar->setPercentage(0);
        }
    }
}

} // namespace plovix
