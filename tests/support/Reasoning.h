#pragma once

#include <array>
#include <string>
#include <vector>

/// Works out answers from nothing but what a question says. Each fails if the question has no
/// single sensible answer.
namespace plovix::reasoning {

/// The value of a sum such as "3 + (-2) x 4 = ?".
int Evaluate(const std::string& sum);
/// Whether a level 3 statement holds for a figure such as "red star".
bool IsTrue(const std::string& statement, const std::string& figure);
std::string Weekday(const std::string& question);
/// The longest, shortest, highest or lowest of the answers.
std::string Extreme(const std::string& question, const std::vector<std::string>& answers);
int WordsIn(const std::string& quote);
/// Counts one letter, or all of them if `letter` is empty.
int LettersIn(const std::string& quote, const std::string& letter);
/// Hours and minutes.
std::array<int, 2> ClockTime(const std::string& question);
int Age(const std::string& problem);
/// The value that the last row asks for. The unknowns are written A, B and C.
int SolveEquations(const std::vector<std::string>& rows);
/// The cells to tap, in turn, to put a sliding puzzle in order. 0 is the gap.
std::vector<int> SolveSlidingPuzzle(const std::array<int, 9>& cells);

} // namespace plovix::reasoning
