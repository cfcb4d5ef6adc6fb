#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 48: send ten vehicles a round to road, rail, water or air. The buttons fade in round 2,
/// and any that are still clear in round 3 fade away.
class Level48 : public Level {
public:
    Level48();

private:
    void StartRound() override;
    std::string Hint() const override { return "Tap on right category of vehicle."; }
    bool TakesTouches() const override { return vehiclePicture->runningActions() == 0; }
    void onTouchBegan(Point at) override;
    void Sort(const Picture& button);
    void NextVehicle(float elapsed);
    void DealVehicle();

    Picture* const vehiclePicture = AddPicture("game_58_1_1.png", kCenter);
    Pictures categoryButtons;
    int vehicleCategory = 0;
    int sortedCount = 0;
};

} // namespace plovix
