#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 4: tap, or avoid, the button of the named colour, whatever ink the name is written in.
class Level4 : public Level {
public:
    Level4() : Level(4, {.hints = LevelTraits::kAtOnce}) {}

private:
    void StartRound() override;
    std::string Hint() const override { return "Choose the correct answer."; }
    void onTouchBegan(Point at) override;
    void GenerateNext();

    Label* const instructionLabel = AddParagraph("", 60, {384, 712}, 768);
    const Pictures colourButtons{AddPicture("game_5_cube.png", {118, 212}),
                                 AddPicture("game_5_cube.png", {380, 212}),
                                 AddPicture("game_5_cube.png", {650, 212})};
    bool mustTap = true;
    int namedButton = 0;
    int score = 0;
};

} // namespace plovix
