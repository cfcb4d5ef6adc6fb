#pragma once

#include "play/Level.h"

namespace plovix {

/// Level 3: say whether a statement about a coloured shape is true.
class Level3 : public Level {
public:
    Level3() : Level(3, {.hints = LevelTraits::kAtOnce}) {}

private:
    void StartRound() override;
    std::string Hint() const override { return "Choose if statement is correct or not."; }
    bool TakesTouches() const override { return answer.has_value(); }
    void onTouchBegan(Point at) override;
    void GenerateNext(float elapsed = 0);
    void Press(Picture& button) const;
    /// Counts a right answer. True if the round needs more.
    bool ScorePoint();
    void ShowScore();

    Label* const statementLabel = AddParagraph("", 50, {384, 712}, 768);
    Picture* const shapePicture = AddPicture("shp1.png", kCenter);
    Picture* const trueButton = AddPicture("game_4_btn_true.png", {200, 212});
    Picture* const falseButton = AddPicture("game_4_btn_false.png", {600, 212});
    Label* const scoreLabel = AddLabel("", 50, {384, 80});
    /// Whether the statement is true, until it has been answered.
    std::optional<bool> answer;
    int score = 0;
};

} // namespace plovix
