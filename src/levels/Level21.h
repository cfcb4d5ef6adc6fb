#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 21: tap the spheres on from green to blue to white until all have the round's colour.
class Level21 : public Level {
public:
    Level21();

    /// A round that was paid for keeps the colour of the lost one, even if it was skipped.
    void PaidContinue() override;

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;
    void update(float elapsed) override;

    /// Each is tagged with its colour.
    const Pictures spheres;
    int TargetColor = 0;
};

} // namespace plovix
