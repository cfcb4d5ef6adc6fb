#pragma once

#include "levels/kit/Keypad.h"
#include "levels/kit/QuestionLevel.h"

namespace plovix {

struct ClockQuestion {
    std::string text;
    int answerHours = 0;
    int answerMinutes = 0;
};

struct ClockRound {
    /// For a time some minutes after the one given, for the time now given the time some minutes
    /// ago, or for a time some minutes before the one given.
    enum Asks { kLater, kNow, kEarlier };

    Asks asks;
    /// The most minutes that lie between the two times.
    int longestSpan;
};

inline constexpr ClockRound kClockRounds[] = {
    {ClockRound::kLater, 100}, {ClockRound::kNow, 130}, {ClockRound::kEarlier, 200}};

ClockQuestion DealClockQuestion(Random& random, const ClockRound& round);

/// Level 32: type the time that it is some minutes later or earlier.
class Level32 : public QuestionLevel {
public:
    Level32() : QuestionLevel(32) {}

private:
    std::string Hint() const override { return "Give correct answer."; }
    void AskQuestion() override;
    void HideQuestion() override { questionLabel->setScale(0); }
    /// The keys still type between two questions. Only OK has nothing to answer.
    bool TakesTouches() const override { return true; }
    void onTouchBegan(Point at) override;
    void Highlight(std::optional<int> box);

    Label* const questionLabel = AddParagraph("", 45, {384, 900}, 768);
    Picture* const hoursBox = AddPicture("game_42_cube.png", {220, 600});
    Picture* const minutesBox = AddPicture("game_42_cube.png", {500, 600});
    Label* const hoursLabel = AddLabel("Hours", 50, {230, 600});
    Label* const minutesLabel = AddLabel("Minutes", 50, {510, 600});
    const Pictures boxes{hoursBox, minutesBox};
    std::array<Entry, 2> entries{Entry{hoursLabel}, Entry{minutesLabel}};
    const Keypad keypad{*this};
    int activeBox = 0;
    ClockQuestion question;
};

} // namespace plovix
