/*
 * Runs a clock that the player must stop close to a random target. StartRound zeroes the clock and
 * picks the target, InitTimer starts the ticking a second later, StartTimer advances it, and a
 * touch on the button stops and judges it.
 */
#include "levels/Level17.h"

#include "levels/kit/Board.h"

namespace plovix {
namespace {

// The clock is slower than a real one, and each of its two fields is judged by itself.
constexpr float kTickSeconds = 0.03F;
constexpr int kLastHundredth = 99;
constexpr int kSecondsTolerance = 1;
constexpr int kHundredthsTolerance = 50;

} // namespace

void Level17::StartRound() {
    StartLoop("g_17_clock.mp3");
    clockSeconds = clockHundredths = 0;
    targetSeconds = chance().between(1, 8);
    targetHundredths = chance().between(1, kLastHundredth);
    scheduleOnce(&Level17::InitTimer, 1.0F);
}

std::string Level17::Hint() const {
    return format("Stop at %02d:%02d.", targetSeconds, targetHundredths);
}

void Level17::InitTimer(float) {
    schedule(&Level17::StartTimer, kTickSeconds);
}

void Level17::StartTimer(float) {
    // After 00:99 comes 01:01, so a clock second is 99 ticks, nominally about 3 real seconds.
    if (++clockHundredths > kLastHundredth) {
        clockHundredths = 1;
        ++clockSeconds;
    }
    clockLabel->setText(format("%02d:%02d", clockSeconds, clockHundredths));
}

void Level17::onTouchBegan(Point at) {
    if (!stopButton->isHit(at)) {
        return;
    }
    PlayTap();
    // This also drops a pending InitTimer, so a tap in the first second cannot be followed by a
    // running clock.
    unscheduleAll();
    stopButton->runAction(pulse(0.2F, 0.9F * sx, sx));
    audio().stopAllEffects();
    // With a target of 03:10, 04:60 still passes (1 and 50 off), but 02:99 fails, its hundredths
    // being 89 off.
    JudgeRound(std::abs(targetSeconds - clockSeconds) <= kSecondsTolerance &&
               std::abs(targetHundredths - clockHundredths) <= kHundredthsTolerance);
}

} // namespace plovix
