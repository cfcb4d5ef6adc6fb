/*
 * Answers questions by text alone: phrases in the question choose the case, and NumbersIn supplies
 * its numbers, which are then used by their position. Sums and equations run through Calculator, a
 * small recursive parser, while the sliding puzzle is searched with a growing limit on its moves.
 * Nothing is kept from one call to the next. Several of the functions throw Stuck when they find
 * no answer or more than one.
 */
#include "support/Reasoning.h"

#include "support/Player.h"

#include <set>
#include <sstream>

namespace plovix::reasoning {
namespace {

/// Reads a sum up to its end or its equals sign. A number before an unknown multiplies it.
class Calculator {
public:
    explicit Calculator(std::string sum, std::array<int, 3> unknowns = {})
        : text(std::move(sum)), unknowns(unknowns) {
        // With the spaces gone, one character tells what comes next. Reading at the very end of
        // the text gives a null character, which matches no operator and so ends the parse.
        std::erase(text, ' ');
    }

    // Stops at the first character that is no plus or minus, such as an equals sign, a closing
    // bracket or the end.
    int Sum() {
        int value = Product();
        while (text[at] == '+' || text[at] == '-') {
            const int sign = text[at++] == '+' ? 1 : -1;
            value += sign * Product();
        }
        return value;
    }

private:
    bool Take(char letter) {
        const bool isNext = text[at] == letter;
        at += isNext ? 1 : 0;
        return isNext;
    }
    bool AtUnknown() const { return text[at] >= 'A' && text[at] <= 'C'; }

    int Product() {
        int value = Factor();
        while (true) {
            // An unknown is not consumed here, because Factor has to read its letter. With A = 3,
            // "2A/3" goes from 2 to 6 and then to 2.
            if (AtUnknown() || Take('*') || Take('x')) {
                value *= Factor();
            } else if (Take('/')) {
                const auto [quotient, remainder] = std::div(value, Factor());
                if (remainder != 0) {
                    throw Stuck("the division does not come out even: " + text);
                }
                value = quotient;
            } else {
                return value;
            }
        }
    }

    int Factor() {
        if (AtUnknown()) {
            return unknowns[text[at++] - 'A'];
        }
        if (Take('(')) {
            const int value = Sum();
            Take(')');
            return value;
        }
        std::size_t length = 0;
        // A leading minus is read as part of the number, so "3+(-2)x4" comes to 3 - 8 = -5.
        const int value = std::stoi(text.substr(at), &length);
        at += length;
        return value;
    }

    std::string text;
    std::array<int, 3> unknowns;
    std::size_t at = 0;
};

using Cells = std::array<int, 9>;

int Distance(int cell, int other) {
    return std::abs(cell / 3 - other / 3) + std::abs(cell % 3 - other % 3);
}

/// Depth first, giving up on any line that cannot get home within `movesLeft`.
bool Search(Cells& cells, int gap, int lastGap, int movesLeft, std::vector<int>& taps) {
    int fromHome = 0;
    for (int cell = 0; cell < 9; ++cell) {
        // Tile n belongs in cell n - 1. A move shifts one tile by one step, so this total is the
        // least number of moves still needed. The gap is left out, as moving it is no extra work.
        fromHome += cell == gap ? 0 : Distance(cell, cells[cell] - 1);
    }
    if (fromHome == 0 || fromHome > movesLeft) {
        return fromHome == 0;
    }
    for (int cell = 0; cell < 9; ++cell) {
        // Tapping the cell where the gap just was would undo the last move. The first call passes
        // the gap itself, which rules out nothing.
        if (Distance(cell, gap) == 1 && cell != lastGap) {
            std::swap(cells[cell], cells[gap]);
            taps.push_back(cell);
            if (Search(cells, cell, gap, movesLeft - 1, taps)) {
                return true;
            }
            taps.pop_back();
            std::swap(cells[cell], cells[gap]);
        }
    }
    return false;
}

} // namespace

int Evaluate(const std::string& sum) {
    return Calculator(sum).Sum();
}

bool IsTrue(const std::string& statement, const std::string& figure) {
    // Exactly one of the two must hold: "It's not a red star" is false for a red star and true for
    // any other figure.
    return Contains(statement, figure) != Contains(statement, " not ");
}

std::string Weekday(const std::string& question) {
    const Names week{"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    const auto named =
        std::ranges::find_if(week, [&](auto& day) { return Contains(question, day); });
    const int distance = Contains(question, "today") ? 0 : Contains(question, "If 2 days") ? 2 : 1;
    // A day that "was" lies behind today, and otherwise it lies ahead. If yesterday was monday,
    // today is 0 + 1, and with 10 as the last number the answer is (1 + 10) % 7 = 4, friday.
    const auto today = named - week.begin() + (Contains(question, " was ") ? distance : -distance);
    return week.at((today + NumbersIn(question).back()) % 7);
}

std::string Extreme(const std::string& question, const std::vector<std::string>& answers) {
    const auto measure = [&](const std::string& answer) {
        return Contains(question, "word") ? answer.size() : std::stoul(answer);
    };
    const auto [least, most] = std::ranges::minmax(answers, {}, measure);
    const std::string& found =
        Contains(question, "longest") || Contains(question, "highest") ? most : least;
    // The same answer given twice does no harm, but "cat" and "dog" are equally long and yet
    // differ: two of that length against one of that text, so it throws.
    if (std::ranges::count(answers, measure(found), measure) !=
        std::ranges::count(answers, found)) {
        throw Stuck("two different answers are equally right");
    }
    return found;
}

int WordsIn(const std::string& quote) {
    std::istringstream words(quote);
    return static_cast<int>(std::distance(std::istream_iterator<std::string>(words), {}));
}

int LettersIn(const std::string& quote, const std::string& letter) {
    return static_cast<int>(std::ranges::count_if(quote, [&](char own) {
        return letter.empty() ? std::isalpha(own) != 0 : own == letter[0];
    }));
}

std::array<int, 2> ClockTime(const std::string& question) {
    std::vector<int> numbers = NumbersIn(question);
    // This wording gives the span first: {20, 10, 50} turns into {10, 50, 20}, and 670 minutes
    // make 11:10.
    if (Contains(question, "what time is now")) {
        std::rotate(numbers.begin(), numbers.begin() + 1, numbers.end());
    }
    const int span = Contains(question, "what was time") ? -numbers.at(2) : numbers.at(2);
    const int minutes = 60 * numbers[0] + numbers[1] + span;
    return {minutes / 60, minutes % 60};
}

int Age(const std::string& problem) {
    const std::vector<int> n = NumbersIn(problem);
    for (int alex = 1; alex < 100; ++alex) {
        const int other = n.at(0) - alex;
        if (Contains(problem, "twice")) {
            // With {5, 20} the age fits at 35, as 35 - 5 is twice 20 - 5.
            if (alex - n[0] == 2 * (n.at(1) - n[0])) {
                return alex;
            }
        } else if (Contains(problem, "Andrew")) {
            // With {30, 2, 3, 25} alex is 20, and the answer is the other one, 10.
            if (alex + n.at(1) + n.at(2) == n.at(3) && other >= 1) {
                return other;
            }
        } else if (alex > other && other == n.at(1) + n.at(2)) {
            return alex;
        }
    }
    throw Stuck("no ages fit: " + problem);
}

int SolveEquations(const std::vector<std::string>& rows) {
    constexpr int kLargest = 12;
    std::set<int> answers;
    for (int i = 0; i < kLargest * kLargest * kLargest; ++i) {
        // The counter is read as three digits in base 12, each from 1 to 12: 13 stands for A = 2,
        // B = 2, C = 1.
        const std::array unknowns{1 + i % kLargest, 1 + i / kLargest % kLargest,
                                  1 + i / kLargest / kLargest};
        const auto holds = [&](const std::string& row) {
            // The first Calculator stops at the equals sign by itself, and the second starts
            // behind it.
            return Calculator(row, unknowns).Sum() ==
                   Calculator(row.substr(row.find('=') + 1), unknowns).Sum();
        };
        if (std::all_of(rows.begin(), rows.end() - 1, holds)) {
            // Different unknowns may fit as long as the last row comes out the same, which the set
            // takes care of.
            answers.insert(Calculator(rows.back(), unknowns).Sum());
        }
    }
    if (answers.size() != 1) {
        throw Stuck("the equations have no single answer: " + rows.front());
    }
    return *answers.begin();
}

std::vector<int> SolveSlidingPuzzle(const Cells& cells) {
    constexpr int kHardest = 31;
    const auto gap = static_cast<int>(std::ranges::find(cells, 0) - cells.begin());
    // The limit grows by one at a time, so the first solution found is a shortest one. No solvable
    // arrangement of a 3 by 3 puzzle needs more than 31 moves.
    for (int moves = 0; moves <= kHardest; ++moves) {
        std::vector<int> taps;
        if (Cells tried = cells; Search(tried, gap, gap, moves, taps)) {
            return taps;
        }
    }
    throw Stuck("the puzzle cannot be solved");
}

} // namespace plovix::reasoning
