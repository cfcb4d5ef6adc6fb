/*
 * Sends one finger's touch to the nodes that keep it: Began gathers the keepers, and later phases
 * reach only them until the touch ends or is cancelled. Keeper lists are copied or moved out
 * before the handlers run, so a handler may cancel or forget the touch meanwhile.
 */
#include "engine/input/Touches.h"

#include "engine/scene/Node.h"

#include <utility>

namespace engine {
namespace {

bool canHear(const Node& node) {
    return node.isOnStage() && !node.isPaused();
}

void tell(const std::vector<std::shared_ptr<Node>>& keepers, void (Node::*handler)(Point),
          Point finger) {
    for (const auto& keeper : keepers) {
        if (canHear(*keeper)) {
            (*keeper.*handler)(keeper->fromWindow(finger));
        }
    }
}

} // namespace

void Touches::dispatch(Node& root, TouchPhase phase, Point at) {
    // Comes before `finger_` changes, so the old keepers hear of the cancelling at the finger's
    // last place.
    if (phase == TouchPhase::Began || phase == TouchPhase::Cancelled) {
        cancel();
    }
    finger_ = at;
    if (phase == TouchPhase::Began) {
        begin(root);
    } else if (phase == TouchPhase::Moved) {
        tell(std::vector(keepers_), &Node::onTouchMoved, at);
    } else if (phase == TouchPhase::Ended) {
        tell(std::exchange(keepers_, {}), &Node::onTouchEnded, at);
    }
}

void Touches::cancel() {
    tell(std::exchange(keepers_, {}), &Node::onTouchCancelled, finger_);
}

void Touches::cancelFor(Node& keeper) {
    const auto kept = keeper.shared_from_this();
    if (std::erase(keepers_, kept) > 0) {
        tell({kept}, &Node::onTouchCancelled, finger_);
    }
}

void Touches::begin(Node& root) {
    std::vector<std::shared_ptr<Node>> listeners;
    root.visit({}, [&](Node& node, const Transform&) {
        if (node.touchMode() != TouchMode::Deaf) {
            listeners.push_back(node.shared_from_this());
        }
    });

    for (auto next = listeners.rbegin(); next != listeners.rend(); ++next) {
        Node& listener = **next;
        const Point at = listener.fromWindow(finger_);
        // Asked anew for each listener, as a handler called just before may have paused or removed
        // it.
        if (!canHear(listener) || !listener.keepsTouch(at)) {
            continue;
        }
        // Added before the handler runs, so that a `cancelFor` called inside it finds this node.
        keepers_.push_back(*next);
        listener.onTouchBegan(at);
        if (listener.touchMode() == TouchMode::Swallows) {
            return;
        }
    }
}

} // namespace engine
