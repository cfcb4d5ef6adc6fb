#pragma once

#include "levels/kit/QuestionLevel.h"

namespace plovix {

/// What a round counts in its quote: the words, the times that a letter shown on top comes, or
/// all the letters.
enum class Tally { kWords, kLetter, kLetters };

struct QuoteRound {
    const char* hint;
    Tally tally;
};

inline constexpr QuoteRound kQuoteRounds[] = {
    {"Count total words.", Tally::kWords},
    {"Count total letters displayed at top.", Tally::kLetter},
    {"Count total letters.", Tally::kLetters},
};

/// A quote, and how many words, times `letter` or letters it has.
Question QuoteQuestion(Random& random, Tally tally, char letter);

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
