/*
 * Loads four pictures for each question, shuffles their places and accepts only the one loaded
 * last.
 */
#include "levels/Level45.h"

namespace plovix {
namespace {

constexpr int kImages = 4;
constexpr Grid kGrid{.columns = 2, .first = {200, 680}, .step = {350, -360}};

} // namespace

Level45::Level45()
    : QuestionLevel(45, {.pausesWithinRound = false, .keepsLostQuestion = true}),
      images(AddPictures(*this, "game_55_r1_i1_1.png", kImages, kGrid)) {}

std::string Level45::Hint() const {
    return "3 of the images are identical but are shown from a different angle,tap the different "
           "image.";
}

void Level45::AskQuestion() {
    for (int i = 0; i < kImages; ++i) {
        // In round 2 with one right answer, the fourth picture is game_55_r2_i2_4.png, the odd
        // one.
        images[i]->setFile(format("game_55_r%d_i%d_%d.png", CountRound, rightCount + 1, i + 1));
    }
    Scatter(*this, images, kGrid);
    // HideQuestion makes the pictures vanish, so their size is set again for each question.
    SetScale(images, sx);
}

void Level45::onTouchBegan(Point at) {
    if (const std::optional<int> hit = FirstHit(images, at)) {
        PlayTap();
        // The hit is an index into images, not a place on screen, so scattering does not affect
        // it.
        Answer(hit == kImages - 1);
    }
}

} // namespace plovix
