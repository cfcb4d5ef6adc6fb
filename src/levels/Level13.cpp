/*
 * Makes sums with one right answer and three misses, which are distances from it. The round picks
 * the kind of sum and the index its difficulty. The level passes its count of right answers as the
 * index.
 */
#include "levels/Level13.h"

namespace plovix {
namespace {

Question TwoTerms(Random& random, int index) {
    struct Ranges {
        int low, high, leastOver, mostOver, leastUnder, mostUnder;
    };
    constexpr Ranges kRanges[] = {
        {50, 99, 10, 20, 10, 20}, {200, 999, 50, 80, 50, 100}, {2000, 9999, 500, 800, 500, 1000}};
    const Ranges& ranges = kRanges[index];
    // With 60 + 75 = 135 and misses of 15, 7 and -12, the wrong answers are 150, 142 and 123. The
    // ranges of the misses do not overlap, so no two are equal and none is 0.
    const int a = random.between(ranges.low, ranges.high);
    const int b = random.between(ranges.low, ranges.high);
    return NumberQuestion(format("  %d  +  %d = ? ", a, b), a + b,
                          {random.between(ranges.leastOver, ranges.mostOver), random.between(5, 9),
                           -random.between(ranges.leastUnder, ranges.mostUnder)});
}

Question ThreeTerms(Random& random, int index) {
    // The elements of a braced list are evaluated from left to right, so the order of the draws is
    // fixed. Changing it would change the questions that a given seed produces.
    const std::array misses{random.between(50, 80), random.between(5, 9), -random.between(50, 100)};
    if (index == 0) {
        const int a = random.between(2, 9);
        const int b = random.between(2, 9);
        const int c = random.between(20, 50);
        return NumberQuestion(format("  %d  +  %d + %d = ? ", a, b, c), a + b + c, misses);
    }
    if (index == 1) {
        const int a = random.between(40, 99);
        const int b = random.between(20, 99);
        const int c = random.between(20, 60);
        // Never below zero: the least is 40 + 20 - 60 = 0.
        return NumberQuestion(format("  %d  +  %d - %d = ? ", a, b, c), a + b - c, misses);
    }
    const int a = random.between(20, 99);
    const int b = random.between(2, 9);
    const int c = random.between(2, 9);
    // The product comes first: 20 + 3 x 4 is 32.
    return NumberQuestion(format("  %d  +  %d x %d = ? ", a, b, c), a + b * c, misses);
}

Question WithDivision(Random& random, int index) {
    const std::array misses{random.between(10, 30), random.between(3, 9), -random.between(5, 10)};
    const int divisor = random.between(index == 2 ? 1 : 2, 9);
    const int quotient = random.between(2, 5);
    // Built backwards from the quotient so that it divides evenly: quotient 4 and divisor 7 show
    // as (28/7).
    const std::string division = format("(%d/%d)", quotient * divisor, divisor);
    if (index == 2) {
        const int a = random.between(2, 9);
        const int b = random.between(-8, -1);
        const int c = random.between(-8, -1);
        // Taking away the negative c adds to the result: 5 + (-3) - (-6) - (8/4) = 6.
        return NumberQuestion(format("  %d + (%d)  - (%d) - %s  = ? ", a, b, c, division.c_str()),
                              a + b - c - quotient, misses);
    }
    const int a = random.between(20, 99);
    const int e = random.between(2, 9);
    if (index == 0) {
        return NumberQuestion(format("  %d  +  %s - %d = ? ", a, division.c_str(), e),
                              a + quotient - e, misses);
    }
    const int b = random.between(20, 99);
    // This one can fall below zero: 30 - 80 + (6/2) - 5 = -52.
    return NumberQuestion(format("  %d - %d  +  %s - %d = ? ", a, b, division.c_str(), e),
                          a - b + quotient - e, misses);
}

} // namespace

Question ArithmeticQuestion(Random& random, int round, int index) {
    constexpr std::array kRounds{TwoTerms, ThreeTerms, WithDivision};
    // Rounds count from 1 and the index from 0, so round 2 is ThreeTerms. Both must be in range,
    // as neither is checked here.
    return kRounds[round - 1](random, index);
}

Question Level13::NextQuestion() {
    return ArithmeticQuestion(chance(), CountRound, rightCount);
}

} // namespace plovix
