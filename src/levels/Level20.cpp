/*
 * Lets three cubes bounce between tagged walls until the player taps. AddBodies makes the cubes
 * and hooks up OnContact, StartRound throws them and picks a cube, two walls and a number of hits,
 * and update holds their speed. OnContact counts the hits that onTouchBegan then compares with the
 * number asked for.
 */
#include "levels/Level20.h"

namespace plovix {
namespace {

struct Cube {
    const char* name;
    float startX;
    float startSpeed;
};

constexpr Cube kCubes[] = {
    {"red cube", 200, 1200}, {"blue cube", 300, 1300}, {"pink cube", 400, 1500}};
// Indexed by wall tag, so the order must match the tags from kDown to kUp.
constexpr const char* boundaryNames[] = {"down", "left", "right", "up"};
/// In window pixels a second.
constexpr float kCruisingSpeed = 1270;

} // namespace

void Level20::AddBodies() {
    for (int i = 0; i < std::ssize(kCubes); ++i) {
        Body* cube = AddCube(format("game_25_cube_%d.png", i + 1));
        cube->node().setRotation(static_cast<float>(chance().between(-360, 360)));
        bouncingCubes.push_back(cube);
    }
    levelWorld->setContactHandler(std::bind_front(&Level20::OnContact, this));
}

void Level20::StartRound() {
    for (std::size_t i = 0; i < bouncingCubes.size(); ++i) {
        bouncingCubes[i]->node().setPosition(At({kCubes[i].startX, 512}));
        // Only the direction matters for long, since update soon scales the speed to
        // kCruisingSpeed.
        bouncingCubes[i]->setVelocity({kCubes[i].startSpeed, 100 * sy});
    }
    targetCube = chance().index(bouncingCubes.size());
    countedBoundary = chance().distinct(2, kDown, kUp);
    requiredHits = chance().between(5, 15);
    hitCount = 0;
    scheduleUpdate();
}

std::string Level20::Hint() const {
    return format(CountRound == 1 ? "Tap the screen when %s touch %s or %s boundary %d times. "
                                  : "Tap the screen when %s touch  %s or %s boundary %d times. ",
                  kCubes[targetCube].name, boundaryNames[countedBoundary[0]],
                  boundaryNames[countedBoundary[1]], requiredHits);
}

void Level20::update(float) {
    for (Body* cube : bouncingCubes) {
        // Scaling keeps the direction: (300, 400) has length 500 and becomes (762, 1016). A cube
        // at rest is skipped, as its speed would be a divisor of zero.
        if (const float speed = cube->velocity().length(); speed > 0) {
            cube->setVelocity(cube->velocity() * (kCruisingSpeed / speed));
        }
    }
}

bool Level20::OnContact(Body& first, Body& second) {
    // Only the walls are tagged. Cubes pass through each other.
    const bool firstIsWall = first.node().tag() != kNoTag;
    // When neither body is a wall this reads kNoTag from the second one, and the pair is dropped
    // below.
    const int wall = (firstIsWall ? first : second).node().tag();
    Body& cube = firstIsWall ? second : first;
    if (wall == kNoTag || !IsRoundOpen()) {
        return false;
    }
    if (&cube == bouncingCubes[targetCube]) {
        audio().playEffect("g20_colide_1.mp3");
        // The two counted walls differ, so a hit adds 1 or 0. With left and up counted, a hit on
        // the right wall adds nothing.
        hitCount += static_cast<int>(std::ranges::count(countedBoundary, wall));
    }
    cube.setAngularVelocity(static_cast<float>(wall == kDown ? 100 : chance().between(100, 200)));
    return true;
}

void Level20::onTouchBegan(Point) {
    // If update kept running, any speed the stopped cubes picked up would be scaled back to full
    // cruising speed.
    unscheduleUpdate();
    // The count must match exactly: with 7 required, a tap at 6 or at 8 loses.
    if (hitCount != requiredHits) {
        LoseRound();
        return;
    }
    for (Body* cube : bouncingCubes) {
        cube->setVelocity({0, 0});
        cube->setAngularVelocity(0);
    }
    WinRound(1.0F);
}

} // namespace plovix
