#pragma once

#include "levels/kit/Quiz.h"
#include "play/Level.h"

namespace plovix {

/// A problem that is true to its text: nobody is younger than 1, and the elder brother is older.
Question AgeQuestion(Random& random, int round);

/// Level 35: one word problem about ages in each round.
class Level35 : public Level {
public:
    Level35() : Level(35) {}

private:
    void StartRound() override { quiz.Ask(AgeQuestion(chance(), CountRound)); }
    std::string Hint() const override { return "Give correct answer."; }
    void onTouchBegan(Point at) override;

    Quiz quiz{*this, AddParagraph("", 40, kCenter, 720)};
};

} // namespace plovix
