/*
 * Makes up three equations in which fruits stand for small whole numbers, and a fourth row that
 * asks about P3. Each maker draws the values first and works out the totals from them, so the rows
 * agree with one another. StartRound lays the rows out and keeps the answer, which onTouchBegan
 * compares with the counter.
 */
#include "levels/Level23.h"

namespace plovix {
namespace {

using enum Equations::Fruit;

std::string Factor(int value) {
    return std::to_string(value);
}

std::string Total(int value) {
    return format("=  %d", value);
}

// clang-format off
Equations PlainSums(Random& random) {
    // a, b and c are the values of P1, P2 and P3, and each row reveals one more. With 3, 4 and 5
    // the totals are 9, 11 and 9.
    const int a = random.between(2, 5);
    const int b = random.between(2, 5);
    const int c = random.between(2, 9);
    return {{{
        {{P1, 100}, {"+", 200}, {P1, 300}, {"+", 400}, {P1, 500}, {Total(3 * a), 620}},
        {{"2", 80}, {P2, 150}, {"+", 220}, {P1, 300}, {Total(2 * b + a), 420}},
        {{P3, 100}, {"+", 200}, {P2, 300}, {Total(c + b), 420}},
        {{P3, 100}, {"=  ?", 200}},
    }}, c};
}

Equations WithFactors(Random& random) {
    const int a = random.between(2, 5);
    const int b = random.between(3, 6);
    const int c = random.between(2, 6);
    // All zeros make the sum below 0, so the loop runs at least once and draws the factors.
    std::array<int, 8> k{};
    // If the factors of the first row cancel out it says nothing, and there is no single answer.
    while (k[0] - k[1] + k[2] == 0) {
        std::ranges::generate(k, [&] { return random.between(2, 5); });
        // Factors 3, 5 and 2 would total 0 whatever P1 is, so they are drawn again.
        k[0] = random.between(2, 9);
    }
    // The rows give P1, then P2, then P3. The first total may be negative: factors 2, 5 and 2 with
    // a = 3 make -3.
    return {{{
        {{Factor(k[0]), 50}, {P1, 120}, {"-", 200}, {Factor(k[1]), 250}, {P1, 330}, {"+", 420},
         {Factor(k[2]), 480}, {P1, 550}, {Total((k[0] - k[1] + k[2]) * a), 670}},
        {{Factor(k[3]), 50}, {P2, 110}, {"+", 180}, {Factor(k[4]), 230}, {P1, 300},
         {Total(k[3] * b + k[4] * a), 420}},
        {{Factor(k[5]), 50}, {P1, 120}, {"-", 200}, {Factor(k[6]), 250}, {P2, 310}, {"+", 420},
         {Factor(k[7]), 480}, {P3, 550}, {Total(k[5] * a - k[6] * b + k[7] * c), 660}},
        {{"5", 50}, {P3, 110}, {"=  ?", 220}},
    }}, 5 * c};
}

Equations Entangled(Random& random) {
    const int a = random.between(2, 6);
    const int b = random.between(2, 5);
    // The first row says 2a + 2a = 2c, so c must be twice a. That cancels 4c against 8a in the
    // second row and leaves 2b. With a = 3 and b = 4 the totals are 8 and 7, and the answer is 6.
    const int c = 2 * a;
    return {{{
        {{"2", 50}, {P1, 120}, {"+", 200}, {"2", 250}, {P1, 330}, {Total(2), 450}, {P3, 550}},
        {{"4", 50}, {P3, 120}, {"-", 200}, {"8", 250}, {P1, 310}, {"+", 420}, {"2", 480}, {P2, 550},
         {Total(4 * c - 8 * a + 2 * b), 650}},
        {{P2, 50}, {"+", 130}, {P1, 190}, {Total(a + b), 340}},
        {{P3, 80}, {"=  ?", 200}},
    }}, c};
}
// clang-format on

} // namespace

Equations DealEquations(Random& random, int round) {
    constexpr std::array kRounds{PlainSums, WithFactors, Entangled};
    // The round must be 1 to 3, as it picks the maker directly.
    return kRounds[round - 1](random);
}

void Level23::StartRound() {
    const Equations equations = DealEquations(chance(), CountRound);
    correctAnswer = equations.correctAnswer;
    counter.Set(0);
    // Only the rows hang on the sheet, so clearing it removes the old equations and leaves the
    // counter alone.
    sheet->removeAllChildren();
    float y = 800;
    for (const auto& row : equations.rows) {
        for (const auto& [shown, x] : row) {
            if (const auto* fruit = std::get_if<Equations::Fruit>(&shown)) {
                // The enum value, 1 to 3, is also the number in the picture's name, so the two
                // must stay in step.
                sheet->AddPicture(format("game_29_object_%d.png", *fruit), {x, y});
            } else {
                sheet->AddLabel(std::get<std::string>(shown), 60, {x, y});
            }
        }
        y -= 200;
    }
}

void Level23::onTouchBegan(Point at) {
    if (!counter.Touch(at)) {
        return;
    }
    if (counter.Value() == correctAnswer) {
        WinRound(1.0F);
    } else {
        LoseRound();
    }
}

} // namespace plovix
