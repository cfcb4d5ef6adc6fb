/*
 * Makes the questions for a quiz on extremes. Round1 and Round2 each put four answers in rising
 * order, and AskForExtreme decides which end to ask for. ComparisonQuestion picks between the two
 * makers by round number.
 */
#include "levels/Level30.h"

#include <map>

namespace plovix {
namespace {

// The lengths run from 8 to 12. Round1 needs at least four different ones, or its loop would not
// end.
constexpr std::string_view words[] = {
    "Intermediate", "ForthComing", "Intelligent", "Surprised",   "Expectation", "Reasonable",
    "Performance",  "Synonyms",    "Elizabeth",   "Montgomery",  "Maximilian",  "Albuquerque",
    "Alexander",    "Christopher", "Christabel",  "Corporation", "Application", "Unbounded",
    "Handsomeness", "DumbFounded", "Pleasantly"};

/// Asks for one end of four answers that are in rising order.
Question AskForExtreme(Random& random, std::array<std::string, 4> rising, const char* most,
                       const char* least) {
    // Whichever end is asked for, the right answer goes first: reversing puts the greatest there,
    // and rising order has the least there already.
    if (random.coinFlip()) {
        std::ranges::reverse(rising);
        return {most, std::move(rising)};
    }
    return {least, std::move(rising)};
}

Question Round1(Random& random) {
    std::map<std::size_t, std::string_view> byLength;
    std::array<std::string, 4> answers;
    while (byLength.size() < answers.size()) {
        const std::string_view word = random.pick(words);
        // Keeps the first word of a length and drops later ones: after Surprised, Elizabeth
        // changes nothing. The map also sorts by length.
        byLength.try_emplace(word.size(), word);
    }
    std::ranges::transform(byLength, answers.begin(),
                           [](const auto& entry) { return entry.second; });
    return AskForExtreme(random, answers, "Find longest word", "Find shortest word");
}

Question Round2(Random& random) {
    std::array<int, 4> numbers{};
    std::ranges::generate(numbers, [&] { return random.between(2222222, 999999999); });
    // Sorted as numbers, since as text 10000000 would come before 9999999.
    std::ranges::sort(numbers);
    std::array<std::string, 4> answers;
    std::ranges::transform(numbers, answers.begin(),
                           [](int number) { return std::to_string(number); });
    return AskForExtreme(random, answers, "Find highest number", "Find lowest number");
}

} // namespace

Question ComparisonQuestion(Random& random, int round) {
    return round == 1 || (round > 2 && random.coinFlip()) ? Round1(random) : Round2(random);
}

} // namespace plovix
