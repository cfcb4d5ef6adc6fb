// Every generator, over many draws, against what its own question says.

#include "GameTest.h"

#include "levels/Level13.h"
#include "levels/Level15.h"
#include "levels/Level22.h"
#include "levels/Level23.h"
#include "levels/Level30.h"
#include "levels/Level31.h"
#include "levels/Level32.h"
#include "levels/Level35.h"
#include "levels/Level41.h"
#include "support/Reasoning.h"

#include <set>

namespace plovix {
namespace {

using namespace reasoning;

// One generator with a fixed seed runs through all the draws, so a failure can be repeated. The
// round changes with each draw and the index with every third, so nine draws cover all the pairs;
// draw 7, for instance, gives round 2 and index 2.
void ForManyDraws(int draws, const std::function<void(Random&, int round, int index)>& check) {
    Random random(1);
    // Stops after the first draw that fails, as thousands more would bury its message.
    for (int draw = 0; draw < draws && !testing::Test::HasFailure(); ++draw) {
        check(random, 1 + draw % 3, draw / 3 % 3);
    }
}

// A wrong answer that equals the right one, or another wrong one, would shrink the set below four
// and leave the player an ambiguous choice.
void ExpectOnlyFirstIs(const Question& question, const std::string& right) {
    EXPECT_EQ(question.answers[0], right) << question.text;
    EXPECT_EQ(std::set(question.answers.begin(), question.answers.end()).size(), 4U)
        << question.text;
}

TEST(Dealing, QuizQuestionsHaveOneRightAnswerAndItIsTheFirst) {
    ForManyDraws(9000, [](Random& random, int round, int index) {
        for (const Question& sum :
             {ArithmeticQuestion(random, round, index), SignedQuestion(random, round, index)}) {
            // The expected value is worked out from the text that the player reads, so wording and
            // answer are checked against each other.
            ExpectOnlyFirstIs(sum, std::to_string(Evaluate(sum.text)));
        }
        const Question day = WeekdayQuestion(random, round);
        ExpectOnlyFirstIs(day, Weekday(day.text));
        const Question comparison = ComparisonQuestion(random, round);
        // The text alone does not settle this one: the extreme is sought among the answers
        // offered, so they are passed along.
        ExpectOnlyFirstIs(comparison, Extreme(comparison.text, {comparison.answers.begin(),
                                                                comparison.answers.end()}));
        // Rounds count from 1 and the tables from 0. The tally decides below whether words or
        // letters are counted in the quote.
        const Tally tally = kQuoteRounds[round - 1].tally;
        const Question quote = QuoteQuestion(random, tally, 'E');
        ExpectOnlyFirstIs(
            quote, std::to_string(tally == Tally::kWords
                                      ? WordsIn(quote.text)
                                      : LettersIn(quote.text, tally == Tally::kLetter ? "E" : "")));
        const Question age = kAgeProblems[round - 1](random);
        ExpectOnlyFirstIs(age, std::to_string(Age(age.text)));
    });
}

TEST(Dealing, ClockQuestionsSayWhatTheyMean) {
    ForManyDraws(3000, [](Random& random, int round, int) {
        const ClockQuestion question = DealClockQuestion(random, kClockRounds[round - 1]);
        EXPECT_THAT(ClockTime(question.text),
                    ElementsAre(question.answerHours, question.answerMinutes));
        // Twelve is never the hour of an answer, and neither is zero.
        EXPECT_THAT(question.answerHours, testing::AllOf(testing::Ge(1), testing::Le(11)));
    });
}

TEST(Dealing, EquationsHaveASingleAnswer) {
    ForManyDraws(600, [](Random& random, int round, int) {
        const Equations equations = DealEquations(random, round);
        Names rows;
        for (const auto& row : equations.rows) {
            // Writes the row as the text that SolveEquations reads. Fruits are numbered from 1, so
            // fruit 2 becomes "B"; anything else in the row is already a string and is copied as
            // it stands.
            std::string& text = rows.emplace_back();
            for (const auto& [shown, x] : row) {
                const auto* fruit = std::get_if<Equations::Fruit>(&shown);
                text += fruit != nullptr ? std::string{"ABC"[*fruit - 1]}
                                         : std::get<std::string>(shown);
            }
        }
        EXPECT_EQ(SolveEquations(rows), equations.correctAnswer);
    });
}

TEST(Dealing, SlidingPuzzlesAreSolvableButNotSolved) {
    ForManyDraws(200, [](Random& random, int, int) {
        // Round and index play no part here, so these are 200 deals in a row from one random
        // sequence, and the solver must find moves for each.
        EXPECT_THAT(SolveSlidingPuzzle(DealSlidingPuzzle(random)), testing::Not(IsEmpty()));
    });
}

} // namespace
} // namespace plovix
