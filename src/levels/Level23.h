#pragma once

#include "levels/kit/Counter.h"
#include "play/Level.h"

#include <variant>

namespace plovix {

/// Four rows in which three fruits stand for numbers. The last row asks for `correctAnswer`.
struct Equations {
    enum Fruit { P1 = 1, P2, P3 };

    struct Item {
        std::variant<Fruit, std::string> shown;
        float x;
    };

    std::array<std::vector<Item>, 4> rows;
    int correctAnswer;
};

Equations DealEquations(Random& random, int round);

/// Level 23: solve three equations of fruits, and answer the fourth.
class Level23 : public Level {
public:
    Level23() : Level(23, {.hints = LevelTraits::kAtOnce}) {}

private:
    void StartRound() override;
    std::string Hint() const override { return "Give correct answer."; }
    void onTouchBegan(Point at) override;

    Screen* const sheet = add<Screen>();
    Counter counter{*this, {.buttons = kButtonsWithOk, .scale = 1}};
    int correctAnswer = 0;
};

} // namespace plovix
