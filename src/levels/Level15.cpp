/*
 * Builds a multiple-choice question about weekdays from a named day, an opening that ties it to
 * today, and a number of days to count on. The right answer and three wrong ones come from the
 * same sum, the wrong ones shifted by a miss.
 */
#include "levels/Level15.h"

namespace plovix {
namespace {

constexpr int kWeek = 7;
constexpr std::array<const char*, kWeek> dayNames{"monday", "tuesday",  "wednesday", "thursday",
                                                  "friday", "saturday", "sunday"};

struct Opening {
    const char* words;
    /// From the named day to today.
    int days;
};

/// Each round has two, equally likely.
constexpr Opening kOpenings[][2] = {
    {{"If today is", 0}, {"If today is", 0}},
    {{"If yesterday was", 1}, {"If tommorow is", -1}},
    {{"If 2 days ago was", 2}, {"If 2 days from now will be", -2}},
};

} // namespace

Question WeekdayQuestion(Random& random, int round) {
    const int named = random.index(kWeek);
    const int days = random.between(7, 21);
    const Opening opening = random.pick(kOpenings[round - 1]);
    const auto dayName = [&](int miss) {
        // The sum stays positive, as days is at least 7 and opening.days at least -2. For tuesday
        // (1), "If yesterday was" (1) and 10 days it is 12 % 7 = 5, saturday.
        return dayNames[(named + opening.days + days + miss) % kWeek];
    };
    // A miss of 1 to 6 is never a whole week, so no wrong answer can equal the right one.
    const std::vector<int> misses = random.distinct(3, 1, kWeek - 1);
    return {format("%s %s what day will be after %d days? ", opening.words, dayNames[named], days),
            {dayName(0), dayName(misses[0]), dayName(misses[1]), dayName(misses[2])}};
}

Level15::Level15()
    : QuizLevel(15, {.fontSize = 40, .y = 612, .lineWidth = 750, .answerScale = 0.6F},
                {.hints = LevelTraits::kAtOnce}) {}

} // namespace plovix
