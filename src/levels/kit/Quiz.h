#pragma once

#include "levels/kit/Board.h"

namespace plovix {

struct Question {
    std::string text;
    /// The first is the right one.
    std::array<std::string, 4> answers;
};

/// A question whose wrong answers lie this far from the right one.
Question NumberQuestion(std::string text, int answer, std::array<int, 3> misses);

/// A question in a label, and its answers on four buttons below.
class Quiz {
public:
    Quiz(Screen& screen, Label* questionLabel, float answerScale = 0.7F);

    /// Shows a question, with its answers in random places.
    void Ask(const Question& question);
    void Hide();
    /// If a touch is on a button: plays the tap, and tells whether the answer is right.
    std::optional<bool> Touch(Point at) const;

private:
    void Scale(float scale);

    const Screen& screen;
    Label* const questionLabel;
    const float answerScale;
    Pictures answerButtons;
    std::vector<Label*> answerLabels;
};

} // namespace plovix
