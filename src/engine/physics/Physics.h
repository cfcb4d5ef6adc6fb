#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <variant>

class b2Body;

namespace engine {

struct BodyShape {
    /// A circle of this radius or a box of this size, centred on the node and scaling with it.
    std::variant<float, Size> outline;
    /// A body without mass never moves by itself.
    float mass = 0;
    bool feelsGravity = false;
};

/// Moves a node, and follows when the node is placed. In window pixels and radians per second,
/// anticlockwise.
class Body {
public:
    Node& node() const { return *node_; }

    Point velocity() const;
    void setVelocity(Point velocity);
    void setAngularVelocity(float radiansPerSecond);
    void applyImpulse(Point impulse);

private:
    friend class PhysicsWorld;

    Body(std::shared_ptr<Node> node, const BodyShape& shape, b2Body& body);
    void followNode();
    void moveNode();

    std::shared_ptr<Node> node_;
    BodyShape shape_;
    b2Body* body_;
    // The node as the body last saw it.
    Point position_{NAN, NAN};
    float rotation_ = 0;
    Point scale_;
};

class PhysicsWorld {
public:
    /// Answers whether two bodies that have just met collide. If not, they pass through each
    /// other until they part.
    using ContactHandler = std::function<bool(Body& first, Body& second)>;

    explicit PhysicsWorld(Point gravity);
    ~PhysicsWorld();

    /// The node's parent must lie on the window's origin, unscaled.
    Body* addBody(Node& node, const BodyShape& shape);
    void setContactHandler(ContactHandler handler);
    /// 1 is real time and 0 stands still.
    void setSpeed(float speed) { speed_ = speed; }

    void step(float seconds);

private:
    struct Simulation;

    std::unique_ptr<Simulation> simulation_;
    float speed_ = 1;
};

class PhysicsScene : public Scene {
public:
    explicit PhysicsScene(Point gravity) : world_(gravity) {}

    PhysicsWorld& world() { return world_; }
    void simulate(float seconds) override { world_.step(seconds); }

private:
    PhysicsWorld world_;
};

} // namespace engine
