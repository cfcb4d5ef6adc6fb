#include "levels/Level36.h"

namespace plovix {
namespace {

constexpr int kPairs = 6;
constexpr Grid kGrid{.columns = 3, .first = {150, 512}, .step = {220, -300}};
constexpr float kScale = 0.7F;

} // namespace

Level36::Level36()
    : QuestionLevel(36, {.keepsLostQuestion = true}),
      rightHalves(AddPictures(*this, "game_45_right_1_1.png", kPairs, kGrid)) {}

void Level36::AskQuestion() {
    for (int i = 0; i < kPairs; ++i) {
        rightHalves[i]->setFile(format("game_45_right_%d_%d.png", CountRound, i + 1));
    }
    Scatter(*this, rightHalves, kGrid);
    SetScale(rightHalves, kScale * sx);
    targetNumber = chance().index(kPairs);
    leftHalf->setFile(format("game_45_left_%d_%d.png", CountRound, targetNumber + 1));
    leftHalf->setScale(kScale * sx);
}

void Level36::HideQuestion() {
    Vanish(rightHalves);
    leftHalf->setScale(0);
}

void Level36::onTouchBegan(Point at) {
    if (const std::optional<int> hit = FirstHit(rightHalves, at)) {
        PlayTap();
        Answer(hit == targetNumber);
    }
}

} // namespace plovix
