#pragma once

#include "levels/kit/QuestionLevel.h"

namespace plovix {

Question WeekdayQuestion(Random& random, int round);

/// Level 15: work out which day of the week it will be some days from now.
class Level15 : public QuizLevel {
public:
    Level15();

private:
    std::string Hint() const override { return "Choose correct answer."; }
    Question NextQuestion() override { return WeekdayQuestion(chance(), CountRound); }
};

} // namespace plovix
