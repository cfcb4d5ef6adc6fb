#pragma once

#include "levels/kit/QuestionLevel.h"

namespace plovix {

/// Question `index` (0 to 2) of a round of level 13.
Question ArithmeticQuestion(Random& random, int round, int index);

/// Level 13: three sums a round, each harder than the last.
class Level13 : public QuizLevel {
public:
    Level13() : QuizLevel(13, {.fontSize = 50, .y = 512}) {}

private:
    std::string Hint() const override { return "Choose correct answer."; }
    Question NextQuestion() override;
};

} // namespace plovix
