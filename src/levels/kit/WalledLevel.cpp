/*
 * Closes the window in with four bodies and then lets the level add its own. The world is stored
 * first because AddCube needs it.
 */
#include "levels/kit/WalledLevel.h"

namespace plovix {

void WalledLevel::SetPhysicsWorld(PhysicsWorld& world) {
    levelWorld = &world;
    const auto addWall = [this](Wall side, Point middle, Size size) {
        Node* wall = add<Node>();
        wall->setTag(side);
        wall->setPosition(middle);
        levelWorld->addBody(*wall, {.outline = size});
    };
    const auto [width, height] = director().windowSize();
    // With sy at 1 this wall is 100 high around y -45, so its top edge stands at y 5.
    addWall(kDown, {width / 2, -45}, {width, 100 * sy});
    addWall(kLeft, {0, height / 2}, {10, height});
    addWall(kRight, {width, height / 2}, {10, height});
    addWall(kUp, {width / 2, height + 50}, {width, 100 * sy});
    AddBodies();
}

Body* WalledLevel::AddCube(const std::string& file) {
    Picture* cube = AddPicture(file, kCenter, 1, 20);
    cube->setScale(sy);
    return levelWorld->addBody(*cube, {.outline = cube->size().width / 2, .mass = 1});
}

} // namespace plovix
