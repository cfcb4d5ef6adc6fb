#pragma once

#include "levels/kit/QuestionLevel.h"

namespace plovix {

/// Level 36: find the right half that belongs to the left half on top.
class Level36 : public QuestionLevel {
public:
    Level36();

private:
    std::string Hint() const override { return "Find its right part."; }
    void AskQuestion() override;
    void HideQuestion() override;
    void onTouchBegan(Point at) override;

    Picture* const leftHalf = AddPicture("game_45_left_1_1.png", {384, 812});
    /// In the order of their pairs, wherever they lie.
    const Pictures rightHalves;
    int targetNumber = 0;
};

} // namespace plovix
