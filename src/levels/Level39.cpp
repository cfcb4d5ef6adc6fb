/*
 * Grows a balloon while the finger is down and judges its size on release. onTouchBegan schedules
 * PopBallon, which only adds to the scale; update is what bursts the balloon at the needle. To
 * pass, the released balloon must be larger than a threshold.
 */
#include "levels/Level39.h"

namespace plovix {
namespace {

constexpr double kGrowthPerFrame[] = {0.01, 0.03, 0.05};
// With sx and sy 1, a first-round balloon starting at 0.3 passes this after about 55 frames.
constexpr double kBigEnough = 0.85;
/// Each on one line, so that a search for the text finds it. They differ in a capital K.
// clang-format off
constexpr const char* kHints[] = {
    "Inflate the ballon as close to the needle as possible without popping it.keep your finger on the ballon to inflate it.",
    "Inflate the ballon as close to the needle as possible without popping it.Keep your finger on the ballon to inflate it.",
};
// clang-format on

} // namespace

Level39::Level39() : Level(39) {
    needle->setAnchor({0.5F, 0});
    needle->setScale(sy);
    scheduleUpdate();
}

void Level39::StartRound() {
    balloon->setScale(CountRound == 1 ? chance().real(0.2F, 0.5F) * sy
                                      : chance().real(0.15F, 0.3F));
    touchEnabled = false;
    scheduleOnce(&Level39::TouchEnable, 0.5F);
}

std::string Level39::Hint() const {
    return ForRound(kHints);
}

void Level39::TouchEnable(float) {
    touchEnabled = true;
}

void Level39::onTouchBegan(Point) {
    // An interval of 0 runs it each frame.
    schedule(&Level39::PopBallon, 0);
    audio().stopAllEffects();
    audio().playEffect("g39_balloon.mp3");
}

void Level39::PopBallon(float) {
    balloon->setScale(static_cast<float>(balloon->scaleX() + ForRound(kGrowthPerFrame)));
}

void Level39::update(float) {
    if (balloon->boundingBox().intersects(needle->boundingBox()) && IsRoundOpen()) {
        audio().playEffect("g28_balloon_2.mp3");
        unschedule(&Level39::PopBallon);
        // At scale 0 the later release fails the size test, so bursting needs no verdict of its
        // own.
        balloon->setScale(0);
    }
}

void Level39::StopInflating() {
    audio().stopAllEffects();
    unschedule(&Level39::PopBallon);
}

void Level39::onTouchEnded(Point) {
    StopInflating();
    JudgeRound(balloon->scaleX() > kBigEnough * std::max(sx, sy));
}

// Stops the growth but judges nothing, so the round stays open.
void Level39::onTouchCancelled(Point) {
    StopInflating();
}

} // namespace plovix
