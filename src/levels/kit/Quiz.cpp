/*
 * Shows a question with four answers and judges the touched one. The right answer stays at index
 * 0; only the buttons' places are shuffled, and each label follows the button of its index, so
 * Touch can compare the hit label with the first.
 */
#include "levels/kit/Quiz.h"

namespace plovix {
namespace {

constexpr Grid answerSlots{.columns = 2, .first = {190, 220}, .step = {370, -120}};

} // namespace

// The misses are signed offsets: answer 12 with {1, -2, 10} gives 12, 13, 10 and 22. A miss of 0
// would repeat the right answer.
Question NumberQuestion(std::string text, int answer, std::array<int, 3> misses) {
    return {std::move(text),
            {std::to_string(answer), std::to_string(answer + misses[0]),
             std::to_string(answer + misses[1]), std::to_string(answer + misses[2])}};
}

Quiz::Quiz(Screen& screen, Label* questionLabel, float answerScale)
    : screen(screen), questionLabel(questionLabel), answerScale(answerScale) {
    for (int i = 0; i < 4; ++i) {
        answerButtons.push_back(screen.AddPicture("game_17_btn.png", answerSlots[i]));
        answerLabels.push_back(screen.AddBitmapLabel("", kAnswerFont, answerSlots[i]));
    }
}

void Quiz::Ask(const Question& question) {
    logDebug("CorrctAns = %s", question.answers[0].c_str());
    questionLabel->setText(question.text);
    Scatter(screen, answerButtons, answerSlots);
    for (std::size_t i = 0; i < answerLabels.size(); ++i) {
        answerLabels[i]->setText(question.answers[i]);
        // Labels are not children of the buttons, so they have to be moved after the scatter.
        answerLabels[i]->setPosition(answerButtons[i]->position());
    }
    Scale(screen.sx);
}

void Quiz::Hide() {
    Scale(0);
}

void Quiz::Scale(float scale) {
    questionLabel->setScale(scale);
    SetScale(answerButtons, scale);
    for (Label* label : answerLabels) {
        // Both factors apply: 0.7 at a scale of 0.5 gives 0.35, and 0 hides the text.
        label->setScale(answerScale * scale);
    }
}

std::optional<bool> Quiz::Touch(Point at) const {
    const std::optional<int> hit = FirstHit(answerButtons, at);
    if (!hit) {
        return std::nullopt;
    }
    PlayTap();
    // By its text, in case the right answer was dealt twice.
    return answerLabels[*hit]->text() == answerLabels[0]->text();
}

} // namespace plovix
