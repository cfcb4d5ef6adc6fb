/*
 * Checks timers, actions and frame pacing by counting frames. Tests start work on a node, run an
 * exact number of frames at 60 a second and compare `notes`, where Note adds the frame number, as
 * in "zero@1". Frames spent in the background are not counted in it. FramePacer is tested alone,
 * as it only turns elapsed time into a number of steps.
 */
#include "GameTest.h"

#include "engine/time/Actions.h"
#include "engine/time/FramePacer.h"

namespace plovix {
namespace {

using Timer = StageTest;
using TimedActions = StageTest;

// Tick and Other are scheduled by method, and update through scheduleUpdate, so the counters show
// which of the three still runs.
struct Ticker : Node {
    void Tick(float) { ++ticks; }
    void Other(float) { ++others; }
    void update(float) override { ++updates; }

    int ticks = 0;
    int others = 0;
    int updates = 0;
};

TEST_F(Timer, FallsDueOnTheExactFrameWhereverItWasStarted) {
    node->scheduleOnce("a", 0, Note("zero"));
    node->scheduleOnce("b", 1.0F, Note("second"));
    // The key is taken, so this call changes nothing and "second" still comes at frame 60.
    node->scheduleOnce("b", 0.1F, Note("same key"));
    node->runAction(after(0.5F, call([&] { node->scheduleOnce("c", 0, Note("from an action")); })));
    // The key is free again once its callback runs: 6 frames, then 6 more, give frame 12.
    node->scheduleOnce("d", 0.1F, [&](float) { node->scheduleOnce("d", 0.1F, Note("again")); });
    game.Frames(100);
    EXPECT_THAT(notes, ElementsAre("zero@1", "again@12", "from an action@31", "second@60"));
}

TEST_F(Timer, RepeatingCarriesItsRemainderAndTakesANewInterval) {
    auto* ticker = scene->add<Ticker>();
    ticker->schedule(&Ticker::Tick, 5);
    // Unlike scheduleOnce, a repeated schedule replaces the interval. At 0.03 s, or 1.8 frames,
    // 178 frames hold 98 ticks; dropping the remainder would make each take 2 frames and leave
    // only 89.
    ticker->schedule(&Ticker::Tick, 0.03F);
    ticker->schedule(&Ticker::Other, 0);
    game.Frames(178);
    EXPECT_EQ(ticker->ticks, 98);
    game.Frames(1); // 2.97 s has now passed.
    EXPECT_EQ(ticker->ticks, 99);

    ticker->unschedule(&Ticker::Tick);
    game.Frames(21);
    EXPECT_EQ(ticker->ticks, 99);
    // An interval of 0 means once a frame: 178 + 1 + 21 = 200.
    EXPECT_EQ(ticker->others, 200);
}

TEST_F(Timer, ThoseDueTogetherSurviveAPauseButNotACancel) {
    node->scheduleOnce("a", 0.5F, [&](float) { node->pause(); });
    node->scheduleOnce("b", 0.5F, Note("after pause"));
    auto* ticker = scene->add<Ticker>();
    ticker->scheduleUpdate();
    // Cancelling also stops "b", due on this very frame, and further updates. The update of frame
    // 30 has already run by then, hence 30.
    ticker->scheduleOnce("a", 0.5F, [&](float) { ticker->unscheduleAll(); });
    ticker->scheduleOnce("b", 0.5F, Note("after cancel"));
    game.Frames(60);
    EXPECT_THAT(notes, ElementsAre("after pause@30"));
    EXPECT_EQ(ticker->updates, 30);
}

TEST_F(Timer, APauseHoldsOnlyWhatIsPendingAndWhatJoinsIt) {
    Node* idle = scene->add<Node>();
    node->scheduleOnce("a", 0.5F, Note("held"));
    node->runAction(after(0.5F, call(Note("held action"))));
    // `idle` has nothing pending, so its pause holds nothing back and its new work runs at frame
    // 6. On `node` the new work joins the held work and starts at frame 100 with the resume,
    // giving 106 and 130.
    for (Node* paused : {node, idle}) {
        paused->pause();
        paused->scheduleOnce("b", 0.1F, Note("timer"));
        paused->runAction(after(0.1F, call(Note("action"))));
    }
    game.Frames(100);
    node->resume();
    game.Frames(100);
    EXPECT_THAT(notes, ElementsAre("action@6", "timer@6", "action@106", "timer@106",
                                   "held action@130", "held@130"));
}

TEST_F(Timer, NothingRunsOffTheStageOrInTheBackground) {
    const auto waiting = std::make_shared<Node>();
    waiting->scheduleOnce("a", 0.1F, Note("timer"));
    // Time off the stage does not count towards the delay: the 6 frames begin after frame 50.
    game.Frames(50);
    scene->addChild(waiting);
    game.engine.enterBackground();
    game.Frames(500);
    game.engine.enterForeground();
    game.Frames(50);
    EXPECT_THAT(notes, ElementsAre("timer@56"));
}

TEST_F(TimedActions, MovesAddUpAndALoneMoveEndsOnItsTarget) {
    node->setPosition({0.1F, 0.7F});
    node->runAction(moveTo(0.37F, {333.3F, 7.7F}, ease::backInOut));
    game.Frames(30);
    // Compared exactly, since the last step must land on the target without any rounding error.
    EXPECT_EQ(node->position(), (Point{333.3F, 7.7F}));

    node->setPosition({0, 0});
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(jumpBy(1, {0, 10}, 40));
    game.Frames(30);
    // Halfway, the jump is at its top: 10 / 2 + 40 = 45 for y, while the move gives x = 50.
    EXPECT_NEAR((node->position() - Point{50, 45}).length(), 0, 0.01);
    game.Frames(30);
    EXPECT_NEAR((node->position() - Point{100, 10}).length(), 0, 0.01);
    EXPECT_EQ(node->runningActions(), 0);
}

TEST_F(TimedActions, TurnsByAnAngleAddUpAndTurningForeverKeepsTheAngleSmall) {
    node->setRotation(750);
    node->runAction(rotateBy(0.5F, 90));
    game.Frames(30);
    // 750 + 90 = 840, which is stored without its two whole turns.
    EXPECT_FLOAT_EQ(node->rotation(), 120);

    node->runAction(forever(rotateBy(1, 360)));
    game.Frames(7);
    node->runAction(forever(rotateBy(2, -180)));
    game.Frames(600);
    const float before = node->rotation();
    game.Frames(1);
    // One turn a second is 6 degrees a frame and the other takes away 1.5. The remainder hides a
    // whole turn dropped between the two readings.
    EXPECT_NEAR(std::remainder(node->rotation() - before, 360.0F), 6 - 1.5F, 0.01);
    EXPECT_LT(std::abs(node->rotation()), 720);
}

TEST_F(TimedActions, TheNewestHasTheLastWordAndInstantOnesWaitAFrame) {
    node->runAction(scaleTo(2, 100));
    node->runAction(scaleTo(0, 5));
    // Starting an action changes nothing yet; even one of zero length waits for the next frame.
    // There the newer one runs last and overwrites the first step towards 100.
    EXPECT_EQ(node->scaleX(), 1);
    EXPECT_EQ(node->runningActions(), 2);
    game.Frames(1);
    EXPECT_EQ(node->scaleX(), 5);
}

TEST_F(TimedActions, LongChainsDoNotDrift) {
    // A group lasts as long as its longest part, so 1000 rounds of 0.03 s make 30 s or 1800
    // frames. Rounding each up to whole frames would take 2000.
    node->runAction(
        sequence(repeat(1000, together(delay(0.01F), delay(0.03F))), call(Note("end"))));
    game.Frames(2000);
    EXPECT_THAT(notes, ElementsAre("end@1800"));
}

TEST_F(TimedActions, ACallbackMayRemoveItsOwnAncestor) {
    Node* child = node->add<Node>();
    // Removing the parent from inside the child's action must end the rest of the sequence and the
    // child's timer as well.
    child->runAction(sequence(call([&] { node->removeFromParent(); }), call(Note("next step"))));
    child->scheduleOnce("a", 0, Note("timer"));
    game.Frames(2);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST(FramePacer, KeepsSixtyStepsASecondOnAnyDisplay) {
    for (const int rate : {30, 50, 60, 75, 144, 240}) {
        FramePacer pacer(1.0 / 60);
        int steps = 0;
        // Ten seconds of frames at any rate should give 600 steps, with one spare for rounding at
        // the end.
        for (int frame = 0; frame < 10 * rate; ++frame) {
            steps += pacer.stepsAfter(1.0 / rate);
        }
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
}

TEST(FramePacer, IgnoresJitterAndCatchesUpOnlyAFewSteps) {
    FramePacer pacer(1.0 / 60);
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_EQ(pacer.stepsAfter(1.0 / 60 + (frame % 2 == 0 ? -0.001 : 0.001)), 1);
    }
    // A stall of 10 s owes 600 steps but yields 5. The rest is dropped, so the next frame is back
    // to one.
    EXPECT_EQ(pacer.stepsAfter(10), 5);
    EXPECT_EQ(pacer.stepsAfter(1.0 / 60), 1);
}

} // namespace
} // namespace plovix
