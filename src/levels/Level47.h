#pragma once

#include "levels/kit/Keypad.h"
#include "play/Level.h"

namespace plovix {

/// Level 47: count the dots on the board, and type their number.
class Level47 : public Level {
public:
    Level47();

private:
    void StartRound() override;
    std::string Hint() const override { return "Count total numbers of dots."; }
    void onTouchBegan(Point at) override;

    Picture* const dotBoard = AddPicture("game_57_board.png", {384, 800});
    Pictures dotPictures;
    const Keypad keypad{*this};
    Entry entry{AddLabel("How Much?", 50, {384, 532})};
    int dotCount = 0;
};

} // namespace plovix
