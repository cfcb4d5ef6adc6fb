#pragma once

#include "levels/kit/QuestionLevel.h"

namespace plovix {

/// Level 42: say of ten hands whether each is a left or a right one.
class Level42 : public QuestionLevel {
public:
    Level42() : QuestionLevel(42, {.questionsPerRound = 10}) {}

private:
    std::string Hint() const override;
    void AskQuestion() override;
    void HideQuestion() override { handPicture->setScale(0); }
    void onTouchBegan(Point at) override;

    Picture* const handPicture = AddPicture("game_51_r1_1_hand_1.png", {384, 612});
    const Pictures handButtons{AddPicture("game_51_btn_left_hand.png", {250, 212}),
                               AddPicture("game_51_btn_right_hand.png", {550, 212})};
    /// The round's pictures in the order of showing, so that none comes twice.
    std::vector<int> deck;
    /// 0 is left and 1 is right.
    int currentHand = 0;
};

} // namespace plovix
