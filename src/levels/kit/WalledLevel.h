#pragma once

#include "engine/physics/Physics.h"
#include "play/Level.h"

namespace plovix {

/// A level in a physics world, with an invisible wall along each edge of the window.
class WalledLevel : public Level {
public:
    template <class Self> static std::shared_ptr<Scene> createScene() {
        const auto scene = std::make_shared<PhysicsScene>(Self::kGravity);
        const auto level = std::make_shared<Self>();
        level->SetPhysicsWorld(scene->world());
        level->Begin();
        scene->addChild(level);
        return scene;
    }

    void SetPhysicsWorld(PhysicsWorld& world);

protected:
    /// The tags of the walls' nodes.
    enum Wall { kDown, kLeft, kRight, kUp };

    using Level::Level;

    /// Called once the level has its world and its walls.
    virtual void AddBodies() = 0;
    /// Adds a picture on a round body of mass 1.
    Body* AddCube(const std::string& file);

    PhysicsWorld* levelWorld = nullptr;
};

} // namespace plovix
