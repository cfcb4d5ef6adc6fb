#include "levels/Level8.h"

namespace plovix {
namespace {

constexpr int kStreamLength = 10;
constexpr float kIntervals[] = {1.5F, 1.0F};

std::string FileOf(int picture) {
    return format("game_9_sphere_%d.png", picture + 1);
}

} // namespace

void Level8::StartRound() {
    HideCountdown();
    entry.entryLabel->setScale(0);
    SetScale(keypad.keys, 0);
    pictureCounts = {};
    shownCount = 0;
    pictureNode->setFile(NextPicture());
    schedule(&Level8::ResetBall, ForRound(kIntervals));
}

std::string Level8::NextPicture() {
    const int picture = chance().index(pictureCounts.size());
    ++pictureCounts[picture];
    ++shownCount;
    return FileOf(picture);
}

void Level8::ResetBall(float) {
    PopIn(*pictureNode, NextPicture(), kPictureScale * sx);
    audio().stopAllEffects();
    audio().playEffect("g8_display_img_1.mp3");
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
    askedPicture = chance().index(pictureCounts.size());
    PopIn(*pictureNode, FileOf(askedPicture), kPictureScale * sx);
}

void Level8::onTouchBegan(Point at) {
    if (keypad.Touch(at, entry).ok) {
        JudgeRound(entry.Value() == pictureCounts[askedPicture]);
    }
}

} // namespace plovix
