#pragma once

#include "levels/kit/Quiz.h"
#include "play/Level.h"

namespace plovix {

struct Rhythm {
    int questionsPerRound = 3;
    /// Whether the second without a question comes after every answer, or only between rounds.
    bool pausesWithinRound = true;
    /// Whether a paid continue goes on with the question that was lost.
    bool keepsLostQuestion = false;
};

/// A level whose round is a run of questions, one second apart. One wrong answer loses it.
class QuestionLevel : public Level {
public:
    void PaidContinue() override;

protected:
    explicit QuestionLevel(int number, Rhythm rhythm = {}, LevelTraits traits = {})
        : Level(number, traits), rhythm(rhythm) {}

    /// Deals and shows question `rightCount` of the round, counted from 0.
    virtual void AskQuestion() = 0;
    virtual void HideQuestion() = 0;

    void StartRound() override;
    /// A question is answered once.
    bool TakesTouches() const override { return asking; }
    void Answer(bool right);

    int rightCount = 0;

private:
    void ResetBall(float elapsed = 0);

    const Rhythm rhythm;
    bool asking = false;
};

/// A question level whose questions are texts with four answers.
class QuizLevel : public QuestionLevel {
protected:
    struct Look {
        float fontSize;
        float y;
        float lineWidth = INFINITY;
        float answerScale = 0.7F;
    };

    QuizLevel(int number, const Look& look, LevelTraits traits = {});

    virtual Question NextQuestion() = 0;
    void HideQuestion() override { quiz.Hide(); }

private:
    void AskQuestion() final { quiz.Ask(NextQuestion()); }
    void onTouchBegan(Point at) final;

    Quiz quiz;
};

} // namespace plovix
