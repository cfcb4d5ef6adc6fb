/*
 * Plays a growing random sequence of arrows, then checks that it is tapped back in order. Timers
 * drive the first part: ColorShape adds and lights one arrow and schedules itself until the
 * round's length is reached, then EnableTouch unlocks input and starts the countdown. From then
 * on, inputIndex marks the next arrow expected.
 */
#include "levels/Level37.h"

namespace plovix {
namespace {

constexpr Point kPlaces[] = {{384, 600}, {184, 450}, {584, 450}, {384, 300}};
constexpr std::size_t kSequenceLengths[] = {5, 6, 7};

std::string FileOf(int arrow, bool lit) {
    return format("game_47_arrow_%d_%d.png", arrow + 1, lit ? 2 : 1);
}

} // namespace

Level37::Level37() : Level(37) {
    for (int i = 0; i < std::ssize(kPlaces); ++i) {
        arrows.push_back(AddPicture(FileOf(i, false), kPlaces[i]));
    }
    SetScale(arrows, sy);
}

void Level37::StartRound() {
    HideCountdown();
    statusLabel->setText(CountRound == 1 ? "Wait" : "Wait..");
    sequence.clear();
    inputIndex = 0;
    inputLocked = true;
    scheduleOnce(&Level37::ColorShape, 1.0F);
}

std::string Level37::Hint() const {
    return CountRound == 1 ? "Memorize the order and Reproduce." : "Memorize the order.";
}

void Level37::Light(int arrow, float seconds) {
    arrows[arrow]->setFile(FileOf(arrow, true));
    scheduleOnce(&Level37::NormalShape, seconds);
}

void Level37::ColorShape(float) {
    sequence.push_back(chance().index(arrows.size()));
    Light(sequence.back(), 2.0F);
    const bool more = sequence.size() < ForRound(kSequenceLengths);
    // The 0.3 seconds after the light goes out keep a repeated arrow apart from the one before.
    // Round 1 opens for taps after 1 + 5 * 2.3 = 12.5 seconds.
    scheduleOnce(more ? &Level37::ColorShape : &Level37::EnableTouch, 2.3F);
}

void Level37::NormalShape(float) {
    // Resets all arrows, as the timer does not say which one was lit.
    for (int i = 0; i < std::ssize(arrows); ++i) {
        arrows[i]->setFile(FileOf(i, false));
    }
}

void Level37::EnableTouch(float) {
    statusLabel->setText("Go..");
    StartCountdown();
    inputLocked = false;
}

void Level37::onTouchBegan(Point at) {
    const std::optional<int> hit = FirstHit(arrows, at);
    if (!hit) {
        return;
    }
    PlayTap();
    if (hit != sequence[inputIndex]) {
        LoseRound();
        return;
    }
    Light(*hit, 0.2F);
    if (++inputIndex == sequence.size()) {
        WinRound(0.5F);
    }
}

} // namespace plovix
