/*
 * Paces a round of questions: ResetBall asks one, Answer takes it down and schedules the next, and
 * asking tells whether an answer counts.
 */
#include "levels/kit/QuestionLevel.h"

namespace plovix {

void QuestionLevel::StartRound() {
    rightCount = 0;
    // A later round gets its first question from the answer or the payment that opened it.
    if (CountRound == 1) {
        ResetBall();
    }
}

void QuestionLevel::PaidContinue() {
    // A question still scheduled would otherwise replace the one on show.
    unschedule(&QuestionLevel::ResetBall);
    NextRound();
    if (!rhythm.keepsLostQuestion || !asking) {
        ResetBall();
    }
}

void QuestionLevel::ResetBall(float) {
    if (!IsCompleted()) {
        asking = true;
        AskQuestion();
    }
}

void QuestionLevel::Answer(bool right) {
    if (!asking) {
        return;
    }
    if (!right) {
        // asking stays true here, which tells PaidContinue that a question was lost.
        LoseRound();
        return;
    }
    asking = false;
    HideQuestion();
    if (++rightCount == rhythm.questionsPerRound) {
        WinRound();
    } else if (!rhythm.pausesWithinRound) {
        ResetBall();
        return;
    }
    // This also follows a won round, where it brings the next round's first question unless the
    // level is completed.
    scheduleOnce(&QuestionLevel::ResetBall, 1.0F);
}

QuizLevel::QuizLevel(int number, const Look& look, LevelTraits traits)
    : QuestionLevel(number, {}, traits),
      quiz(*this, AddParagraph("", look.fontSize, {384, look.y}, look.lineWidth),
           look.answerScale) {}

void QuizLevel::onTouchBegan(Point at) {
    if (const std::optional<bool> right = quiz.Touch(at)) {
        Answer(*right);
    }
}

} // namespace plovix
