#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of one screen.
class Scene : public Node {
public:
    /// Runs once a frame, after the timers.
    virtual void simulate(float /*seconds*/) {}
};

/// A new scene with `layer` as its only child.
inline std::shared_ptr<Scene> sceneOf(std::shared_ptr<Node> layer) {
    auto scene = std::make_shared<Scene>();
    scene->addChild(std::move(layer));
    return scene;
}

} // namespace engine
