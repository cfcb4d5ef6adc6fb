/*
 * Shows two pictures to combine and four possible results, and wins on a tap on the first result.
 * The file names come from solvedCount, which rises only on a right answer.
 */
#include "levels/Level46.h"

#include "levels/kit/Tints.h"

namespace plovix {
namespace {

constexpr int kAnswers = 4;
constexpr Grid answerSlots{.columns = 2, .first = {200, 400}, .step = {350, -250}};
constexpr float kScale = 0.8F;

} // namespace

Level46::Level46()
    : Level(46), answerPictures(AddPictures(*this, "game_56_r1_1.png", kAnswers, answerSlots)) {
    SetScale({leftPicture, rightPicture}, kScale * sy);
    AddStretched("game_68_line.png", {384, 592});
    AddLabel("+", 100, {370, 780}, kOrange);
}

void Level46::StartRound() {
    // The sets are numbered from 1, so solvedCount 0 loads the game_56_r1 files.
    const int set = solvedCount + 1;
    leftPicture->setFile(format("game_56_r%d_left.png", set));
    rightPicture->setFile(format("game_56_r%d_right.png", set));
    for (int i = 0; i < kAnswers; ++i) {
        answerPictures[i]->setFile(format("game_56_r%d_%d.png", set, i + 1));
    }
    // Without this the right answer, always index 0, would stay in one place.
    Scatter(*this, answerPictures, answerSlots);
    // A won round leaves the answers vanished, so they get their size back here.
    SetScale(answerPictures, kScale * sy);
}

void Level46::onTouchBegan(Point at) {
    const std::optional<int> hit = FirstHit(answerPictures, at);
    if (!hit) {
        return;
    }
    PlayTap();
    if (hit == 0) {
        ++solvedCount;
        Vanish(answerPictures);
        WinRound();
    } else {
        LoseRound();
    }
}

} // namespace plovix
