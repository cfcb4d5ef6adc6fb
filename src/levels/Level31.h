#pragma once

#include "levels/kit/QuestionLevel.h"

namespace plovix {

/// A quote, and how many words (round 1), times `letter` (round 2) or letters (round 3) it has.
Question QuoteQuestion(Random& random, int round, char letter);

/// Level 31: count the words or the letters of a quote.
class Level31 : public QuizLevel {
public:
    Level31() : QuizLevel(31, {.fontSize = 40, .y = 612, .lineWidth = 768}) {}

private:
    std::string Hint() const override;
    Question NextQuestion() override;
    void HideQuestion() override;

    Label* const letterLabel = AddLabel("", 100, {384, 800});
};

} // namespace plovix
