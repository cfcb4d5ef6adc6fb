#pragma once

#include "levels/kit/Quiz.h"
#include "play/Level.h"

namespace plovix {

/// A word problem about ages that is true to its text: nobody is younger than 1, and the elder
/// brother is older.
using AgeProblem = Question (*)(Random& random);
/// One kind of problem a round.
extern const std::array<AgeProblem, 3> kAgeProblems;

/// Level 35: one word problem about ages in each round.
class Level35 : public Level {
public:
    Level35() : Level(35) {}

private:
    void StartRound() override;
    std::string Hint() const override { return "Give correct answer."; }
    void onTouchBegan(Point at) override;

    Quiz quiz{*this, AddParagraph("", 40, kCenter, 720)};
};

} // namespace plovix
