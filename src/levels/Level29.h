#pragma once

#include "levels/kit/WalledLevel.h"

namespace plovix {

/// Level 29: tilt the device to keep the cube on the circle until it has filled its ring.
class Level29 : public WalledLevel {
public:
    static constexpr Point kGravity{0, 0};

    Level29();

private:
    void AddBodies() override;
    void StartRound() override;
    std::string Hint() const override;
    void onTilt(Point tilt) override;
    void update(float elapsed) override;

    Picture* const ring = AddPicture("game_37_ring.png", kCenter);
    Picture* const fillCircle = AddPicture("game_37_circle.png", kCenter);
    Picture* const hitCircle = AddPicture("game_37_circle.png", kCenter);
    Body* cubeBody = nullptr;
    Point impulse;
};

} // namespace plovix
