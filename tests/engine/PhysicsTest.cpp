/*
 * Steps a small world at 60 steps a second and checks where the ball ends up. The contact handler
 * counts its calls and answers with collides, which a test sets to let the ball bounce or pass.
 */
#include "GameTest.h"

#include "engine/physics/Physics.h"

namespace plovix {
namespace {

/// A ball of radius 10 that flies at a wall, whose near side is at x = 190.
class Physics : public testing::Test {
protected:
    Physics() {
        wall->setPosition({200, 0});
        world.addBody(*wall, {.outline = Size{20, 1000}});
        body->setVelocity({600, 0});
        world.setContactHandler([this](Body&, Body&) {
            ++contacts;
            return collides;
        });
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.step(1.0F / 60);
        }
    }

    // The nodes are declared before the world, so they are destroyed after it.
    std::shared_ptr<Node> wall = std::make_shared<Node>();
    std::shared_ptr<Node> ball = std::make_shared<Node>();
    PhysicsWorld world{{0, -1000}};
    Body* body = world.addBody(*ball, {.outline = 10.0F, .mass = 1});
    bool collides = true;
    int contacts = 0;
};

TEST_F(Physics, ABounceIsOneContactAndHalvesTheSpeed) {
    Run(60);
    EXPECT_EQ(contacts, 1);
    EXPECT_NEAR(body->velocity().x, -300, 1);
    // The world pulls down at 1000, yet this body keeps its height.
    EXPECT_EQ(ball->position().y, 0);
}

TEST_F(Physics, ARefusedContactIsIgnoredUntilTheTwoPart) {
    collides = false;
    Run(60);
    EXPECT_EQ(contacts, 1);
    // At full speed for one second the ball covers 600, straight through the wall, and the handler
    // is asked only once during the overlap.
    EXPECT_NEAR(ball->position().x, 600, 1);

    collides = true;
    // Moving the ball back parts the two, so the next touch is a new contact.
    ball->setPosition({0, 0});
    Run(60);
    EXPECT_LT(ball->position().x, 190);
}

TEST_F(Physics, ABodyScalesWithItsNodeAndStandsStillAtSpeedZero) {
    ball->setScale(10);
    // Ten steps cover 100. At radius 100 the ball meets the wall at x = 90; at radius 10 it would
    // need 180.
    Run(10);
    EXPECT_EQ(contacts, 1);

    const Point at = ball->position();
    world.setSpeed(0);
    Run(10);
    EXPECT_EQ(ball->position(), at);
}

} // namespace
} // namespace plovix
