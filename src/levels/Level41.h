#pragma once

#include "levels/kit/QuestionLevel.h"

namespace plovix {

/// Question `index` (0 to 2) of a round of level 41.
Question SignedQuestion(Random& random, int round, int index);

/// Level 41: sums in which the signs are the catch.
class Level41 : public QuizLevel {
public:
    Level41() : QuizLevel(41, {.fontSize = 50, .y = 612, .lineWidth = 600}) {}

private:
    std::string Hint() const override { return "Give correct answer."; }
    Question NextQuestion() override { return SignedQuestion(chance(), CountRound, rightCount); }
};

} // namespace plovix
