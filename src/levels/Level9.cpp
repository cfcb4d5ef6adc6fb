#include "levels/Level9.h"

namespace plovix {
namespace {

constexpr float kIntervals[] = {1.5F, 1.3F, 1.0F};
/// The first picture comes again in this place of the stream, if chance has not brought it sooner.
constexpr int kSureRepeat = 8;

} // namespace

void Level9::StartRound() {
    firstPicture = stream.Draw();
    shownPicture = 0;
    pictureCount = 1;
    stream.Cut(firstPicture);
    // The stream of a lost round is still running, and would cut the first picture short.
    unschedule(&Level9::ShowPictures);
    schedule(&Level9::ShowPictures, ForRound(kIntervals));
}

std::string Level9::Hint() const {
    return "Memorize first picture you see, tap the screen when it appear second time.";
}

void Level9::ShowPictures(float) {
    shownPicture = ++pictureCount == kSureRepeat ? firstPicture : stream.Draw();
    stream.Next(shownPicture);
}

void Level9::onTouchBegan(Point at) {
    if (!stream.pictureNode->isHit(at)) {
        return;
    }
    PlayTap();
    if (shownPicture != firstPicture) {
        LoseRound();
        return;
    }
    Vanish({stream.pictureNode});
    unschedule(&Level9::ShowPictures);
    WinRound(1.0F);
}

} // namespace plovix
