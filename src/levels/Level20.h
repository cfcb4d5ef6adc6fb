#pragma once

#include "levels/kit/WalledLevel.h"

namespace plovix {

/// Level 20: count how often one of three flying cubes hits two of the walls, and tap on the
/// number that the hint names.
class Level20 : public WalledLevel {
public:
    static constexpr Point kGravity{0, -2200};

    Level20() : WalledLevel(20, {.hints = LevelTraits::kAtOnce, .untimed = 100}) {}

private:
    void AddBodies() override;
    void StartRound() override;
    std::string Hint() const override;
    void OnHint(bool shown) override { levelWorld->setSpeed(shown ? 0 : 1); }
    void update(float elapsed) override;
    void onTouchBegan(Point at) override;
    bool OnContact(Body& first, Body& second);

    std::vector<Body*> bouncingCubes;
    int targetCube = 0;
    std::vector<int> countedBoundary;
    int hitCount = 0;
    int requiredHits = 0;
};

} // namespace plovix
