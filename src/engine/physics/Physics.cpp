/*
 * Couples nodes to Box2D bodies, converting between window pixels and metres at 100 to 1. Each
 * step first copies scale, position and rotation from nodes that were changed from outside, then
 * runs Box2D, then writes the results back to the nodes of bodies with mass. The contact handler's
 * refusals are remembered per contact, so a refused pair keeps passing through until it parts.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <deque>
#include <set>

namespace engine {
namespace {

constexpr float kPixelsPerMetre = 100;
constexpr float kDensity = 0.1F;
constexpr float kRestitution = 0.5F;
constexpr float kFriction = 0.5F;

b2Vec2 toMetres(Point pixels) {
    return {pixels.x / kPixelsPerMetre, pixels.y / kPixelsPerMetre};
}

Point toPixels(b2Vec2 metres) {
    return Point{metres.x, metres.y} * kPixelsPerMetre;
}

void reshape(b2Body& body, const BodyShape& shape, Point scale) {
    if (body.GetFixtureList() != nullptr) {
        body.DestroyFixture(body.GetFixtureList());
    }
    // All three stay in scope to the end because `fixture.shape` merely points at the outline
    // until CreateFixture copies it.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (const float* radius = std::get_if<float>(&shape.outline)) {
        circle.m_radius = *radius * scale.x / kPixelsPerMetre;
        fixture.shape = &circle;
    } else {
        const Point half = std::get<Size>(shape.outline).center();
        const b2Vec2 reach = toMetres({half.x * scale.x, half.y * scale.y});
        box.SetAsBox(reach.x, reach.y);
        fixture.shape = &box;
    }
    fixture.density = kDensity;
    fixture.friction = kFriction;
    fixture.restitution = kRestitution;
    fixture.restitutionThreshold = 0;
    body.CreateFixture(&fixture);

    // Comes after CreateFixture, which works out the mass from the density. The inertia changes in
    // the same ratio: a box of 1 by 1 metre weighs 0.1, so a wanted mass of 5 multiplies it by 50.
    if (shape.mass > 0) {
        b2MassData mass{};
        body.GetMassData(&mass);
        mass.I *= shape.mass / mass.mass;
        mass.mass = shape.mass;
        body.SetMassData(&mass);
    }
}

} // namespace

Body::Body(std::shared_ptr<Node> node, const BodyShape& shape, b2Body& body)
    : node_(std::move(node)), shape_(shape), body_(&body) {
    followNode();
}

Point Body::velocity() const {
    return toPixels(body_->GetLinearVelocity());
}

void Body::setVelocity(Point velocity) {
    body_->SetLinearVelocity(toMetres(velocity));
}

void Body::setAngularVelocity(float radiansPerSecond) {
    body_->SetAngularVelocity(radiansPerSecond);
}

void Body::applyImpulse(Point impulse) {
    body_->ApplyLinearImpulseToCenter(toMetres(impulse), true);
}

void Body::followNode() {
    // `scale_` starts at 0, so the first call builds the fixture for a node of any other scale.
    if (const Point scale{node_->scaleX(), node_->scaleY()}; scale != scale_) {
        scale_ = scale;
        reshape(*body_, shape_, scale);
    }
    // `position_` starts as NaN, which equals nothing, so the first call always places the body.
    if (node_->position() != position_ || node_->rotation() != rotation_) {
        position_ = node_->position();
        rotation_ = node_->rotation();
        body_->SetTransform(toMetres(position_), -rotation_ * kRadiansPerDegree);
    }
}

void Body::moveNode() {
    if (shape_.mass > 0) {
        // Remembering the result keeps the next `followNode` from taking it for a change from
        // outside. The fmod folds 450 degrees to 90.
        position_ = toPixels(body_->GetPosition());
        rotation_ = std::fmod(-body_->GetAngle() / kRadiansPerDegree, 360.0F);
        node_->setPosition(position_);
        node_->setRotation(rotation_);
    }
}

struct PhysicsWorld::Simulation final : b2ContactListener {
    explicit Simulation(Point gravity) : world(toMetres(gravity)) {
        world.SetAllowSleeping(false);
        world.SetContactListener(this);
    }

    Body& bodyOf(b2Fixture* fixture) { return bodies[fixture->GetBody()->GetUserData().pointer]; }

    void BeginContact(b2Contact* contact) override {
        if (handler && !handler(bodyOf(contact->GetFixtureA()), bodyOf(contact->GetFixtureB()))) {
            refused.insert(contact);
        }
    }
    // Box2D enables a contact again at every step, so the refusal has to be repeated here.
    void PreSolve(b2Contact* contact, const b2Manifold* /*before*/) override {
        contact->SetEnabled(!refused.contains(contact));
    }
    // Box2D may reuse the address for another contact, which must not inherit the refusal.
    void EndContact(b2Contact* contact) override { refused.erase(contact); }

    b2World world;
    // A deque, since `addBody` hands out pointers and adding at its end moves no element.
    std::deque<Body> bodies;
    std::set<const b2Contact*> refused;
    ContactHandler handler;
};

PhysicsWorld::PhysicsWorld(Point gravity) : simulation_(std::make_unique<Simulation>(gravity)) {}

PhysicsWorld::~PhysicsWorld() = default;

Body* PhysicsWorld::addBody(Node& node, const BodyShape& shape) {
    b2BodyDef definition;
    definition.type = shape.mass > 0 ? b2_dynamicBody : b2_staticBody;
    definition.gravityScale = shape.feelsGravity ? 1 : 0;
    // The index that the body is about to get in `bodies`, which `bodyOf` reads back.
    definition.userData.pointer = simulation_->bodies.size();
    return &simulation_->bodies.emplace_back(
        Body(node.shared_from_this(), shape, *simulation_->world.CreateBody(&definition)));
}

void PhysicsWorld::setContactHandler(ContactHandler handler) {
    simulation_->handler = std::move(handler);
}

void PhysicsWorld::step(float seconds) {
    if (speed_ == 0) {
        return;
    }
    for (Body& body : simulation_->bodies) {
        body.followNode();
    }
    simulation_->world.Step(seconds * speed_, 8, 3);
    for (Body& body : simulation_->bodies) {
        body.moveNode();
    }
}

} // namespace engine
