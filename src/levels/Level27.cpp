/*
 * Puts a triangle on each cube, gives them random scales, then makes one the greatest or the
 * smallest. Cubes and triangles share their indexes, so the cube that is touched names the
 * triangle.
 */
#include "levels/Level27.h"

namespace plovix {
namespace {

constexpr Grid kGrid{.columns = 7, .first = {90, 960}, .step = {100, -82}};
// The odd triangle lies clearly outside the scales of all the others.
constexpr float kSmallest = 0.8F;
constexpr float kGreatest = 1.9F;

float OrdinaryScale() {
    // Ranges from 1 for a draw of 0 to 1.7 for UINT32_MAX, so the odd scale of 0.8 or 1.9 is about
    // 0.2 away at the least.
    return static_cast<float>(1 + 0.7 * static_cast<float>(chance().next32()) / UINT32_MAX);
}

} // namespace

Level27::Level27() : Level(27), cubes(AddPictures(*this, "game_35_cube.png", kCrowdSize, kGrid)) {
    for (Picture* cube : cubes) {
        triangles.push_back(cube->add<Picture>("game_35_obj.png"));
        triangles.back()->setPosition(cube->size().center());
    }
}

void Level27::StartRound() {
    for (Picture* triangle : triangles) {
        triangle->setScale(OrdinaryScale());
    }
    // With all cells used, the loop below would never end.
    if (oddUsed.all()) {
        oddUsed.reset();
    }
    do {
        oddTriangle = chance().index(kCrowdSize);
    } while (oddUsed[oddTriangle]);
    oddUsed.set(oddTriangle);
    findGreatest = chance().coinFlip();
    // Must come after the loop over all triangles, which would overwrite this scale.
    triangles[oddTriangle]->setScale(findGreatest ? kGreatest : kSmallest);
}

std::string Level27::Hint() const {
    return findGreatest ? "Find out greatest triangle." : "Find out smallest triangle.";
}

void Level27::onTouchBegan(Point at) {
    const std::optional<int> hit = FirstHit(cubes, at);
    if (!hit) {
        return;
    }
    PlayTap();
    if (hit == oddTriangle) {
        WinRound(0.3F);
    } else {
        LoseRound();
    }
}

} // namespace plovix
