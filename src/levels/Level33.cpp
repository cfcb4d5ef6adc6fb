#include "levels/Level33.h"

namespace plovix {
namespace {

constexpr int kGridSize = 9;
constexpr int kPictureKinds = 12;
constexpr Grid kGrid{.columns = 3, .first = {150, 512}, .step = {220, -200}};

std::string FileOf(int number) {
    return format("game_43_object_%d.png", number);
}

} // namespace

Level33::Level33()
    : QuestionLevel(33, {.keepsLostQuestion = true}),
      targetPicture(AddPicture(FileOf(1), {384, 812})),
      gridPictures(AddPictures(*this, FileOf(1), kGridSize, kGrid)) {}

void Level33::AskQuestion() {
    const std::vector<int> numbers = chance().distinct(kGridSize, 1, kPictureKinds);
    for (int i = 0; i < kGridSize; ++i) {
        gridPictures[i]->setFile(FileOf(numbers[i]));
    }
    SetScale(gridPictures, 0.5F * sx);
    targetPicture->setFile(FileOf(chance().pick(numbers)));
    targetPicture->setScale(0.7F * sx);
}

void Level33::HideQuestion() {
    Vanish(gridPictures);
    targetPicture->setScale(0);
}

void Level33::onTouchBegan(Point at) {
    if (const std::optional<int> hit = FirstHit(gridPictures, at)) {
        audio().playEffect("g33_tap.mp3");
        Answer(gridPictures[*hit]->file() == targetPicture->file());
    }
}

} // namespace plovix
