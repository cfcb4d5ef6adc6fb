/*
 * Sends up balloons of random colours and lets a tap fire the needle across their path.
 * CreateBallons fills the list that update searches each frame, and the tag it sets is what update
 * compares with the asked colour. The first balloon touched, or a miss, stops the schedules and
 * settles the round; StartRound sets them going again.
 */
#include "levels/Level28.h"

#include "engine/scene/Particles.h"

namespace plovix {
namespace {

constexpr int kColours = 6;
// Colours count from 1, so colour n has its name at n - 1. The same number picks the balloon's
// file, so keep both in one order.
constexpr const char* kColourNames[kColours] = {"red", "green", "orange", "blue", "pink", "white"};
constexpr Point kNeedleRest{500, 800};
/// A needle whose point gets this far has missed.
constexpr float kMissX = -100;

} // namespace

Level28::Level28() : Level(28, {.untimed = 100}) {
    needle->setAnchor({0, 0.5F});
}

void Level28::StartRound() {
    for (Picture* balloon : std::exchange(balloons, {})) {
        balloon->removeFromParent();
    }
    askedColor = chance().between(1, kColours);
    logDebug("TotalColor %d", askedColor);
    needle->stopAllActions();
    needle->setPosition(At(kNeedleRest));
    CreateBallons();
    schedule(&Level28::CreateBallons, 1.0F);
    scheduleUpdate();
}

std::string Level28::Hint() const {
    return format("Pop the %s balloon.", kColourNames[askedColor - 1]);
}

void Level28::CreateBallons(float) {
    // The asked colour comes a little more often, and no colour twice in a row.
    int colour = chance().between(1, 10) == 3 ? askedColor : chance().between(1, kColours);
    // A repeat moves to the next colour, or from 6 back to 5, so it stays within 1 to 6: after a
    // 3, another 3 becomes 4.
    if (colour == lastColor) {
        colour += colour == kColours ? -1 : 1;
    }
    lastColor = colour;

    Picture* balloon = AddPicture(format("game_36_object_%d.png", colour), {100, 0});
    balloon->setTag(colour);
    balloon->runAction(moveBy(5.0F, At({0, 1200})));
    balloons.push_back(balloon);
}

void Level28::onTouchBegan(Point) {
    audio().playEffect("g28_release_needle.mp3");
    needle->runAction(moveBy(2.0F, At({-900, 0})));
}

void Level28::update(float) {
    const auto struck = std::ranges::find_if(balloons, [this](const Picture* balloon) {
        return balloon->boundingBox().intersects(needle->boundingBox());
    });
    // From x 500 the needle flies 900 to the left, so it passes -100 after two thirds of its
    // flight.
    if (struck == balloons.end() && needle->position().x > kMissX * sx) {
        return;
    }
    unscheduleAll();
    needle->stopAllActions();
    if (struck != balloons.end() && (*struck)->tag() == askedColor) {
        Pop(**struck);
        WinRound(2.0F);
    } else {
        LoseRound();
    }
}

void Level28::Pop(Picture& balloon) {
    audio().playEffect("g28_balloon_1.mp3");
    balloon.setVisible(false);
    Stretch(add<Particles>("BallonBlast.plist"))->setPosition(balloon.position());
    for (Picture* other : balloons) {
        other->stopAllActions();
    }
}

} // namespace plovix
