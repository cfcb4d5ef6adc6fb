/*
 * Draws a quote and counts its words, one vowel or all its letters, as the round asks.
 * NextQuestion shows the vowel only in the round that counts it, and HideQuestion clears it with
 * the rest.
 */
#include "levels/Level31.h"

namespace plovix {
namespace {

// The counting relies on single separators between words, none at the ends, and no punctuation.
constexpr std::string_view quotes[] = {
    "SOMETIME THE HEART SEES WHAT IS INVISIBLE TO THE EYE",
    "LIFE IS TEN PERCENT WHAT HAPPENS TO YOU AND NINETY PERCENT HOW YOU RESPOND TO IT",
    ("SUCCESS IS NOT THE KEY TO HAPPINESS HAPPINESS IS THE KEY TO SUCCESS IF YOU LOVE WHAT YOU ARE "
     "DOING YOU WILL BE SUCCESSFUL"),
    "WE DO NOT REMEMBER DAYS WE REMEMBER MOMENTS",
    "SUCCESS IS SIMPLE DO WHAT IS RIGHT THE RIGHT WAY AT THE RIGHT TIME",
    "WHERE THERE IS LOVE THERE IS LIFE",
    "TO LOVE AND BE LOVED\nIS TO FEEL THE SUN FROM BOTH SIDES",
};

} // namespace

Question QuoteQuestion(Random& random, Tally tally, char letter) {
    const std::string_view quote = random.pick(quotes);
    // The WHERE THERE IS LOVE quote has 33 characters and 6 gaps, hence 7 words and 27 letters.
    const auto gaps = std::ranges::count(quote, ' ') + std::ranges::count(quote, '\n');
    const auto answer = tally == Tally::kWords    ? gaps + 1
                        : tally == Tally::kLetter ? std::ranges::count(quote, letter)
                                                  : std::ssize(quote) - gaps;
    // The three ranges do not overlap or hold 0, so the numbers differ from each other.
    return NumberQuestion(std::string(quote), static_cast<int>(answer),
                          {random.between(1, 5), random.between(6, 8), -random.between(1, 3)});
}

std::string Level31::Hint() const {
    return ForRound(kQuoteRounds).hint;
}

Question Level31::NextQuestion() {
    const Tally tally = ForRound(kQuoteRounds).tally;
    const char letter = chance().pick(std::string_view("AEIO"));
    letterLabel->setText(tally == Tally::kLetter ? std::string{letter} : "");
    return QuoteQuestion(chance(), tally, letter);
}

void Level31::HideQuestion() {
    QuizLevel::HideQuestion();
    letterLabel->setText("");
}

} // namespace plovix
