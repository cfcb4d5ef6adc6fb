/*
 * Runs the scenes frame by frame. A step gathers the nodes with something to do, takes them
 * through tilt, actions, updates and timers, simulates the scenes, and only then changes scene. A
 * new scene waits in next_, moves to scene_, and on the following change to outgoing_, from where
 * it is retired when the fade ends.
 */
#include "engine/scene/Director.h"

#include "engine/render/Assets.h"
#include "engine/render/DrawList.h"

#include <utility>

namespace engine {

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    replaceScene(std::move(scene));
    changeScene();
}

void Director::replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds) {
    next_ = std::move(scene);
    nextFade_ = fadeSeconds;
}

Scene& Director::shownScene() const {
    return outgoing_ && fadeElapsed_ < fadeLength_ / 2 ? *outgoing_ : *scene_;
}

void Director::releaseCachedData() {
    assets_.releaseUnused();
}

void Director::retire(std::shared_ptr<Node> node) {
    node->leave();
    retired_.push_back(std::move(node));
}

// The shared pointers keep a node alive for the whole step, even if it is removed on the way.
void Director::collectBusy(Node& node) {
    if (node.updating_ || node.hearsTilt_ || !node.actions_.empty() || !node.timers_.empty()) {
        busy_.push_back(node.shared_from_this());
    }
    for (const auto& child : node.children_) {
        collectBusy(*child);
    }
}

void Director::deliverTilt() {
    tiltInUse_ = false;
    for (const auto& node : busy_) {
        if (tiltSensorOn_ && node->hearsTilt_) {
            // Set even while input is off or the node is paused: listening is enough.
            tiltInUse_ = true;
            if (takesInput() && !node->paused_) {
                node->onTilt(tilt_);
            }
        }
    }
}

void Director::step() {
    const Tick tick{++frameNumber_, frameInterval_};
    const auto seconds = static_cast<float>(frameInterval_);
    if (outgoing_) {
        collectBusy(*outgoing_);
    }
    collectBusy(*scene_);

    // A node that leaves the stage on the way has nothing left to run.
    deliverTilt();
    for (const auto& node : busy_) {
        node->actions_.advance(tick);
    }
    for (const auto& node : busy_) {
        if (node->updating_ && !node->paused_) {
            node->update(seconds);
        }
    }
    for (const auto& node : busy_) {
        node->timers_.advance(tick);
    }
    if (outgoing_) {
        outgoing_->simulate(seconds);
    }
    scene_->simulate(seconds);
    busy_.clear();

    fadeElapsed_ += frameInterval_;
    changeScene();
}

void Director::changeScene() {
    bool sceneLeft = false;
    const auto finishFade = [&] {
        if (outgoing_) {
            retire(std::exchange(outgoing_, nullptr));
            sceneLeft = true;
        }
    };

    if (next_) {
        // A change during a fade ends that fade first, since outgoing_ is about to be taken over.
        finishFade();
        touches_.forget();
        outgoing_ = std::exchange(scene_, std::exchange(next_, nullptr));
        fadeLength_ = nextFade_;
        fadeElapsed_ = 0;
        scene_->enter(*this);
    }
    // Without a fade the length is 0, so the old scene goes in the same call.
    if (fadeElapsed_ >= fadeLength_ - kTimeSlack) {
        finishFade();
    }
    // These go before the cached data is released, so that they no longer hold on to pictures.
    retired_.clear();
    if (sceneLeft) {
        releaseCachedData();
    }
}

void Director::draw(DrawList& list) const {
    shownScene().visit({},
                       [&](Node& node, const Transform& toWindow) { node.draw(list, toWindow); });
    if (outgoing_) {
        // Over a fade of 1 second this is 0.5 at 0.25, 1 at 0.5 and 0.5 again at 0.75. The length
        // is not 0 here, as changeScene would have let the old scene go.
        list.darkness = static_cast<float>(1 - std::abs(2 * fadeElapsed_ / fadeLength_ - 1));
    }
}

void Director::touch(TouchPhase phase, Point at) {
    if (takesInput()) {
        touches_.dispatch(*scene_, phase, at);
    } else if (phase != TouchPhase::Moved) {
        touches_.forget();
    }
}

void Director::cancelTouch() {
    if (takesInput()) {
        touches_.cancel();
    }
    touches_.forget();
}

} // namespace engine
