/*
 * Runs a counting round. StartRound shows a first picture and schedules ResetBall for the others,
 * then StartProgress brings on the keypad and the countdown, and OK compares the entry with the
 * tally.
 */
#include "levels/Level8.h"

namespace plovix {
namespace {

constexpr int kStreamLength = 10;
constexpr float kIntervals[] = {1.5F, 1.0F};

} // namespace

void Level8::StartRound() {
    HideCountdown();
    entry.entryLabel->setScale(0);
    SetScale(keypad.keys, 0);
    pictureCounts = {};
    shownCount = 0;
    stream.Cut(NextPicture());
    schedule(&Level8::ResetBall, ForRound(kIntervals));
}

int Level8::NextPicture() {
    const int picture = stream.Draw();
    ++pictureCounts[picture - 1];
    ++shownCount;
    return picture;
}

void Level8::ResetBall(float) {
    stream.Next(NextPicture());
    // StartRound has counted the first picture, so the tenth comes on the ninth tick.
    if (shownCount == kStreamLength) {
        unschedule(&Level8::ResetBall);
        scheduleOnce(&Level8::StartProgress, 0.8F);
    }
}

void Level8::StartProgress(float) {
    ShowBtns();
    StartCountdown();
}

void Level8::ShowBtns() {
    entry.Clear();
    entry.entryLabel->setScale(sx);
    SetScale(keypad.keys, sx);
    // Drawn without NextPicture, so that asking does not change the counts.
    askedPicture = stream.Draw();
    stream.PopIn(askedPicture);
}

void Level8::onTouchBegan(Point at) {
    if (keypad.Touch(at, entry).ok) {
        JudgeRound(entry.Value() == pictureCounts[askedPicture - 1]);
    }
}

} // namespace plovix
