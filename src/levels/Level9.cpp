#include "levels/Level9.h"

#include "levels/kit/Board.h"

namespace plovix {
namespace {

constexpr int kPictureKinds = 5;
constexpr float kPictureScale = 0.7F;
constexpr float kIntervals[] = {1.5F, 1.3F, 1.0F};
/// The first picture comes again in this place of the stream, if chance has not brought it sooner.
constexpr int kSureRepeat = 8;

std::string FileOf(int picture) {
    return format("game_9_sphere_%d.png", picture);
}

} // namespace

void Level9::StartRound() {
    firstPicture = chance().between(1, kPictureKinds);
    shownPicture = 0;
    pictureCount = 1;
    pictureNode->stopAllActions();
    pictureNode->setFile(FileOf(firstPicture));
    pictureNode->setScale(kPictureScale * sx);
    // The stream of a lost round is still running, and would cut the first picture short.
    unschedule(&Level9::ShowPictures);
    schedule(&Level9::ShowPictures, ForRound(kIntervals));
}

std::string Level9::Hint() const {
    return "Memorize first picture you see, tap the screen when it appear second time.";
}

void Level9::ShowPictures(float) {
    shownPicture =
        ++pictureCount == kSureRepeat ? firstPicture : chance().between(1, kPictureKinds);
    PopIn(*pictureNode, FileOf(shownPicture), kPictureScale * sx);
    audio().stopAllEffects();
    audio().playEffect("g8_display_img_1.mp3");
}

void Level9::onTouchBegan(Point at) {
    if (!pictureNode->isHit(at)) {
        return;
    }
    PlayTap();
    if (shownPicture != firstPicture) {
        LoseRound();
        return;
    }
    Vanish({pictureNode});
    unschedule(&Level9::ShowPictures);
    WinRound(1.0F);
}

} // namespace plovix
