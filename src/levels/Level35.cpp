/*
 * Makes three kinds of age problem, one for each round, and judges the answer tapped. Each maker
 * draws numbers and computes the answer that its text implies; ThreeFriends and TwoBrothers draw
 * again when an age would not fit. StartRound hands the question to quiz, and onTouchBegan ends
 * the round on its verdict.
 */
#include "levels/Level35.h"

namespace plovix {
namespace {

Question WithMisses(Random& random, std::string text, int answer) {
    return NumberQuestion(std::move(text), answer,
                          {random.between(1, 5), random.between(6, 8), random.between(9, 15)});
}

Question TwiceAsOld(Random& random) {
    const int yearsAgo = random.between(2, 7);
    const int john = random.between(15, 25);
    // Alex was 2 * (john - yearsAgo) and has aged yearsAgo since: with 20 and 5 that is 30 then
    // and 35 now.
    return WithMisses(
        random,
        format("%d years ago,Alex was twice as older than john how old is alex,if john is now "
               "%d years old?",
               yearsAgo, john),
        2 * john - yearsAgo);
}

Question ThreeFriends(Random& random) {
    while (true) {
        const int total = random.between(15, 25);
        const int older = random.between(2, 9);
        const int years = random.between(2, 9);
        const int jamesThen = random.between(15, 25);
        // Works back from James's future age to Alex's present one: 17 in 4 years, and 3 older
        // than Alex, gives 13 and 10. A total of 20 leaves Andrew 10.
        const int alex = jamesThen - years - older;
        if (alex >= 1 && total - alex >= 1) {
            return WithMisses(
                random,
                format("Alex and Andrew have a total of %d years.James is %d years older than "
                       "Alex How Old is Andrew if %d years from now James will be %d years old",
                       total, older, years, jamesThen),
                total - alex);
        }
    }
}

Question TwoBrothers(Random& random) {
    while (true) {
        const int total = random.between(15, 25);
        const int yearsAgo = random.between(2, 9);
        const int davidThen = random.between(2, 9);
        const int james = davidThen + yearsAgo;
        // James must be the younger, so David can only be his age: 4 three years ago makes both 7,
        // and a total of 20 leaves Alex 13.
        if (total - james > james) {
            return WithMisses(
                random,
                format("Alex and his younger brother James have a total of %d years David is "
                       "the same age as one of the two brothers how old is Alex,if %d years "
                       "ago,David was %d years old?",
                       total, yearsAgo, davidThen),
                total - james);
        }
    }
}

} // namespace

const std::array<AgeProblem, 3> kAgeProblems{TwiceAsOld, ThreeFriends, TwoBrothers};

void Level35::StartRound() {
    quiz.Ask(ForRound(kAgeProblems)(chance()));
}

void Level35::onTouchBegan(Point at) {
    const std::optional<bool> right = quiz.Touch(at);
    // An empty result equals neither value, so such a touch leaves the round open.
    if (right == true) {
        quiz.Hide();
        WinRound();
    } else if (right == false) {
        LoseRound();
    }
}

} // namespace plovix
