#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 14: find the four faces whose mood differs from the crowd's.
class Level14 : public Level {
public:
    Level14();

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;
    /// Puts a face out of sight and out of reach. A spinning face goes on spinning.
    void Hide(Picture& face) const;

    const Pictures faces;
    int foundCount = 0;
    /// How many turnings each face runs at once.
    int spins = 0;
};

} // namespace plovix
