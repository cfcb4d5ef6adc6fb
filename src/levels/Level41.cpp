/*
 * Builds the sums of the level, one generator for each of three rounds. SignedQuestion picks the
 * generator by round and passes on the index, which selects the form of the sum. Classic draws
 * from fixed texts, while the other two make up random terms and compute the answer next to the
 * text, so the two must be changed together.
 */
#include "levels/Level41.h"

namespace plovix {
namespace {

constexpr std::array kMisses{1, 3, -1};

Question Classic(Random& random, int index) {
    struct Variant {
        const char* text;
        std::array<const char*, 4> answers;
    };
    constexpr Variant kVariants[][3] = {
        {{"1-1+1-1+1-1+1-1+1-1+1-1+1-1=?", {"0", "1", "-1", "2"}},
         {"1-1+1-1+1-1+1-1+1-1+1=?", {"1", "0", "-1", "2"}},
         {"1-1+1-1+1-1+1-1+1-1+1-1=?", {"0", "1", "-1", "2"}}},
        {{"1*(-1)*1*(-1)*1*(-1)=?", {"-1", "1", "0", "2"}},
         {"1*(-1)*1*(-1)*1*(-1)*1=?", {"-1", "0", "1", "2"}},
         {"1*(-1)*1*(-1)*1*(-1)*1*(-1)=?", {"1", "-1", "0", "2"}}},
        {{"0+1+2+3+4+5+6+7+8+9=?", {"45", "44", "47", "42"}},
         {"0+1+2+4+5+6+7+8=?", {"33", "30", "35", "37"}},
         {"0+2+4+5+6+7+8+9=?", {"41", "40", "39", "38"}}},
    };
    // The index fixes the row and chance picks one of its three variants. In every variant the
    // first answer is the right one, so keep that order when adding some.
    const auto [text, answers] = random.pick(kVariants[index]);
    return {text, {answers[0], answers[1], answers[2], answers[3]}};
}

Question Subtractions(Random& random, int index) {
    if (index == 0) {
        const int a = random.between(2, 9);
        const int b = random.between(20, 40);
        const int c = random.between(20, 40);
        // The result is always negative, from 2 - 40 - 40 = -78 to 9 - 20 - 20 = -31.
        return NumberQuestion(format("%d - %d - %d=?", a, b, c), a - b - c, kMisses);
    }
    if (index == 1) {
        const auto term = [&] { return random.between(20, 50); };
        const auto [a, b, c, d] = std::array{term(), term(), term(), term()};
        return NumberQuestion(format("%d - %d + %d - %d=?", a, b, c, d), a - b + c - d, kMisses);
    }
    // Seven terms are taken from 0, so the answer lies between -63 and -7.
    std::string text = "0";
    int answer = 0;
    for (int i = 0; i < 7; ++i) {
        const int term = random.between(1, 9);
        text += format(" - %d", term);
        answer -= term;
    }
    return NumberQuestion(text + "=?", answer, kMisses);
}

Question WithBrackets(Random& random, int index) {
    if (index == 2) {
        const int a = random.between(1, 9);
        const int b = random.between(1, 9);
        const int c = random.between(20, 30);
        const int d = random.between(2, 10);
        const int e = random.between(2, 10);
        // For example, 5 + (-3) - (-20) - (4 * 6) is 5 - 3 + 20 - 24 = -2.
        return NumberQuestion(format("%d + (-%d) - (-%d) - (%d * %d)  =?", a, b, c, d, e),
                              a - b + c - d * e, kMisses);
    }
    const int divisor = random.between(2, 9);
    const int quotient = random.between(2, 9);
    const int last = random.between(1, 9);
    // The dividend is made as a product, so the division leaves no remainder: divisor 4 and
    // quotient 7 give (28 / 4).
    const std::string ending = format("(%d / %d) - %d =?", divisor * quotient, divisor, last);
    const int b = random.between(20, 60);
    if (index == 0) {
        return NumberQuestion(format("%d - ", b) + ending, b - quotient - last, kMisses);
    }
    const int a = random.between(60, 90);
    return NumberQuestion(format("%d - %d + ", a, b) + ending, a - b + quotient - last, kMisses);
}

} // namespace

Question SignedQuestion(Random& random, int round, int index) {
    constexpr std::array kRounds{Classic, Subtractions, WithBrackets};
    // Rounds count from 1, and only 1 to 3 have a generator.
    return kRounds[round - 1](random, index);
}

} // namespace plovix
