#pragma once

#include "levels/kit/QuestionLevel.h"

namespace plovix {

/// About words in round 1, numbers in round 2, and either after that.
Question ComparisonQuestion(Random& random, int round);

/// Level 30: pick the longest or shortest word, or the highest or lowest number.
class Level30 : public QuizLevel {
public:
    Level30() : QuizLevel(30, {.fontSize = 50, .y = 612, .lineWidth = 768, .answerScale = 0.5F}) {}

private:
    std::string Hint() const override { return "Choose correct answer."; }
    Question NextQuestion() override { return ComparisonQuestion(chance(), CountRound); }
};

} // namespace plovix
