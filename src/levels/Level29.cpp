/*
 * Moves a cube by tilt and grows a disc from nothing while the cube overlaps the hit circle. A
 * tilt only stores an impulse; update applies the stored one each frame, so a held tilt keeps
 * pushing. Slipping off empties the disc, and reaching the ring's scale wins.
 */
#include "levels/Level29.h"

namespace plovix {
namespace {

struct Round {
    float ringScale;
    float hitScale;
};

constexpr Round kRounds[] = {{1, 1}, {0.9F, 0.9F}, {0.75F, 0.75F}, {0.4F, 0.6F}, {0.25F, 0.5F}};
// Both count frames, not seconds.
constexpr float kImpulsePerG = 25;
// At sx 1 the first ring takes about 500 frames to fill (1 / 0.002), the last about 125.
constexpr double kFillPerFrame = 0.002;

} // namespace

Level29::Level29() : WalledLevel(29) {
    hitCircle->setOpacity(1);
    director().enableTiltSensor();
    listenToTilt();
    scheduleUpdate();
}

void Level29::AddBodies() {
    cubeBody = AddCube("game_37_cube.png");
}

void Level29::StartRound() {
    ring->setScale(ForRound(kRounds).ringScale * sx);
    hitCircle->setScale(ForRound(kRounds).hitScale * sx);
    fillCircle->setScale(0);
    cubeBody->node().setPosition(At({100, CountRound == 1 ? 512.0F : 212.0F}));
}

std::string Level29::Hint() const {
    return "Tilt the phone,keep the cube inside the circle untill it is filled.";
}

void Level29::onTilt(Point tilt) {
    impulse = tilt * kImpulsePerG;
}

void Level29::update(float) {
    cubeBody->applyImpulse(impulse);
    if (!hitCircle->overlapsPixels(static_cast<Picture&>(cubeBody->node()))) {
        fillCircle->setScale(0);
        return;
    }
    fillCircle->setScale(static_cast<float>(fillCircle->scaleX() + kFillPerFrame));
    if (fillCircle->scaleX() >= ring->scaleX()) {
        WinRound();
    }
}

} // namespace plovix
