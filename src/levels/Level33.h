#pragma once

#include "levels/kit/QuestionLevel.h"

namespace plovix {

/// Level 33: tap the picture in the grid that matches the one on top.
class Level33 : public QuestionLevel {
public:
    Level33();

private:
    std::string Hint() const override { return "Find the perfect match."; }
    void AskQuestion() override;
    void HideQuestion() override;
    void onTouchBegan(Point at) override;

    Picture* const targetPicture;
    const Pictures gridPictures;
};

} // namespace plovix
