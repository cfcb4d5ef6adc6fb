#pragma once

#include "play/Level.h"

namespace plovix {

/// Level 17: stop the clock near the time that the hint names.
class Level17 : public Level {
public:
    Level17() : Level(17, {.untimed = 100, .loop = &ClockSound}) {}

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;
    void InitTimer(float elapsed);
    void StartTimer(float elapsed);

    Label* const clockLabel = AddLabel("00:00", 60, kCenter);
    Picture* const stopButton = AddPicture("game_22_btn_stop.png", {384, 212});
    int clockSeconds = 0;
    int clockHundredths = 0;
    int targetSeconds = 0;
    int targetHundredths = 0;
};

} // namespace plovix
