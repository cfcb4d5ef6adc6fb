/*
 * Fills a grid with spheres in random colours and wins the round once all of them have
 * TargetColor. A sphere's tag is its colour: Paint sets it together with the picture, a touch
 * steps it on, and update compares the tags with the target.
 */
#include "levels/Level21.h"

namespace plovix {
namespace {

constexpr Grid kGrid{.columns = 5, .first = {100, 910}, .step = {135, -120}};
constexpr int kColours = 3;
constexpr const char* kHints[] = {"Tap on circle of other color to change all to green color.",
                                  "Tap on circle of other color to change all to blue color.",
                                  "Tap on circle of other color to change all to  white color."};

void Paint(Picture& sphere, int colour) {
    sphere.setTag(colour);
    sphere.setFile(format("game_26_sphere_%d.png", colour));
}

} // namespace

Level21::Level21()
    : Level(21, {.hints = LevelTraits::kAtOnce}),
      spheres(AddPictures(*this, "game_26_sphere_1.png", 40, kGrid)) {
    for (int i = 0; i < kGrid.columns; ++i) {
        // Moves the first row 10 units to the right of its grid cells.
        spheres[i]->setPosition(At(kGrid[i] + Point{10, 0}));
    }
    scheduleUpdate();
}

void Level21::PaidContinue() {
    // Cancels the step that StartRound is about to make.
    --TargetColor;
    NextRound();
}

void Level21::StartRound() {
    // Must stay within 1 to 3, since Hint uses it less one as an index.
    ++TargetColor;
    for (Picture* sphere : spheres) {
        Paint(*sphere, chance().between(1, kColours));
    }
}

std::string Level21::Hint() const {
    return kHints[TargetColor - 1];
}

void Level21::onTouchBegan(Point at) {
    for (Picture* sphere : spheres) {
        if (sphere->isHit(at)) {
            PlayTap();
            // Turns 1 into 2, 2 into 3, and 3 into 3 % 3 + 1 = 1, so a sphere tapped past the
            // target comes round again.
            Paint(*sphere, sphere->tag() % kColours + 1);
        }
    }
}

void Level21::update(float) {
    if (std::ranges::count(spheres, TargetColor, &Node::tag) == std::ssize(spheres)) {
        WinRound();
    }
}

} // namespace plovix
