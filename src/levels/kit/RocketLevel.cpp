/*
 * Flies the rocket endlessly along the column of bars and turns a tap into a stop. The tap only
 * sets a flag; the next update looks for a bar under the rocket, reports its value through Score
 * and, a tenth of a second later, ResetBall starts the fast flight and calls JudgeStop.
 */
#include "levels/kit/RocketLevel.h"

namespace plovix {
namespace {

// One value for each bar from the top down, so the length also sets how many bars there are. Index
// 5, the sixth bar, is worth the most, 10.
constexpr std::array barValue{5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5};
constexpr float kLane = 384;
constexpr float kTop = 975;
constexpr float kBottom = 50;

} // namespace

RocketLevel::RocketLevel(int number, const Course& course, LevelTraits::HintTiming hints)
    : Level(number, {.hints = hints, .loop = &rocketsound}), course(course) {
    const Grid column{.columns = 1, .first = {kLane, kTop}, .step = {0, -course.barPitch}};
    for (int i = 0; i < std::ssize(barValue); ++i) {
        bars.push_back(AddStretched(format("game_8_cube_%d.png", i + 1), column[i]));
    }
    rocket = AddPicture("game_8_rocket.png", {}, 0.9F, 2);
    Fly(course.startY, kTop, 2.0F);
    scheduleUpdate();
}

void RocketLevel::Fly(float fromY, float topY, float legSeconds) {
    standing = false;
    StartLoop("g7_rocket_up.mp3");
    rocket->setPosition(At({kLane, fromY}));
    rocket->runAction(
        forever(sequence(rotateTo(0.2F, 180), moveTo(legSeconds, At({kLane, kBottom})),
                         rotateTo(0.2F, 0), moveTo(legSeconds, At({kLane, topY})))));
}

void RocketLevel::StartRound() {
    // Time ran out during a stop, which must not count in this round.
    if (standing) {
        // A ResetBall still pending would call JudgeStop in the new round.
        unschedule(&RocketLevel::ResetBall);
        Fly(kTop, course.fastTopY, 1.0F);
    }
}

void RocketLevel::onTouchBegan(Point) {
    PlayTap();
    stopRequested = true;
}

void RocketLevel::update(float) {
    // The flag is cleared even if the round is closed, so a late tap cannot stop the rocket in the
    // next round.
    if (!std::exchange(stopRequested, false) || !IsRoundOpen()) {
        return;
    }
    // Of two bars that the rocket touches, the upper counts.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (bars[i]->boundingBox().intersects(rocket->boundingBox())) {
            audio().stopAllEffects();
            rocket->stopAllActions();
            standing = true;
            Score(barValue[i]);
            scheduleOnce(&RocketLevel::ResetBall, 0.1F);
            return;
        }
    }
}

void RocketLevel::ResetBall(float) {
    // Fly comes first because it clears standing; otherwise a round dealt from JudgeStop would
    // find the rocket still stopped.
    Fly(kTop, course.fastTopY, 1.0F);
    JudgeStop();
}

} // namespace plovix
