#pragma once

#include "levels/kit/QuestionLevel.h"

namespace plovix {

/// Level 45: three pictures show one figure at different angles. Tap the fourth.
class Level45 : public QuestionLevel {
public:
    Level45();

private:
    std::string Hint() const override;
    void AskQuestion() override;
    void HideQuestion() override { Vanish(images); }
    void onTouchBegan(Point at) override;

    /// The last is the odd one.
    const Pictures images;
};

} // namespace plovix
