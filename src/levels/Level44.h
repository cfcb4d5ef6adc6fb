#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 44: watch eighteen circles appear, and tap the first, second, third or last of them.
class Level44 : public Level {
public:
    Level44();

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;

    /// The first is the one asked for.
    const Pictures circles;
};

} // namespace plovix
