/*
 * Keeps the display tree and each node's place, timers and actions. Adding to a node on the stage
 * brings the whole added branch on stage, and removing hands the node to the stage to retire.
 * Transforms are worked out from the node's fields at each call, so a change of place needs no
 * further step.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Director.h"

#include <cmath>

namespace engine {

Node::~Node() {
    // A child that someone still shares outlives this node and must not keep a dangling parent.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Node::adopt(std::shared_ptr<Node> child, int zOrder) {
    Node& added = *child;
    added.parent_ = this;
    added.zOrder_ = zOrder;
    // Goes in after its equals: with 0, 0 and 5 present, a new 0 becomes the third.
    children_.insert(std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder_),
                     std::move(child));
    if (stage_ != nullptr) {
        added.enter(*stage_);
    }
}

void Node::removeFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    // The tree may hold the last reference, so this one keeps the node alive past the erase.
    const auto self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    if (stage_ != nullptr) {
        stage_->retire(self);
    }
}

void Node::removeAllChildren() {
    while (!children_.empty()) {
        children_.back()->removeFromParent();
    }
}

void Node::enter(Director& stage) {
    stage_ = &stage;
    // Walks a copy, as a child's onEnter may change the list. One added meanwhile is entered by
    // adopt, since stage_ is already set.
    for (const auto& child : std::vector(children_)) {
        child->enter(stage);
    }
    onEnter();
}

void Node::leave() {
    stage_ = nullptr;
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_) {
        child->leave();
    }
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    // Whole turns leave it upright, which sine and cosine would miss by a little.
    if (std::fmod(rotation_, 360.0F) != 0) {
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        transform = Transform{{cosine, -sine}, {sine, cosine}, {}} * transform;
    }
    // Without a shift so far, the transform turns the anchor into an offset: 100 by 40 at scale 2,
    // anchored at its centre on (200, 100), gets the origin (100, 60).
    transform.origin =
        position_ - transform(Point{anchor_.x * size_.width, anchor_.y * size_.height});
    return transform;
}

Transform Node::toWindow() const {
    return parent_ != nullptr ? parent_->toWindow() * toParent() : toParent();
}

std::uint64_t Node::currentFrame() const {
    return stage_ != nullptr ? stage_->frameNumber() : 0;
}

void Node::runAction(Action action) {
    actions_.start(*this, std::move(action), currentFrame());
}

void Node::startTimer(std::string key, Timers::Kind kind, float seconds,
                      Timers::Callback callback) {
    timers_.start(std::move(key), kind, seconds, std::move(callback), currentFrame());
}

void Node::unscheduleAll() {
    timers_.cancelAll();
    updating_ = false;
}

void Node::pause() {
    paused_ = true;
    timers_.hold();
    actions_.hold();
}

void Node::resume() {
    paused_ = false;
    timers_.release();
    actions_.release();
}

void Node::letGoOfTouch() {
    if (stage_ != nullptr) {
        stage_->touches_.cancelFor(*this);
    }
}

} // namespace engine
