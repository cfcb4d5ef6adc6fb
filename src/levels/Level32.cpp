/*
 * Sets a clock sum and takes the reply as hours and minutes in two entries. DealClockQuestion
 * words the sum and works out the answer; AskQuestion shows it and clears the entries. A touch may
 * first choose a box, then goes to the keypad with the chosen entry; OK compares both entries with
 * the answer.
 */
#include "levels/Level32.h"

namespace plovix {

ClockQuestion DealClockQuestion(Random& random, const ClockRound& round) {
    const int hours = random.between(5, 9);
    const int minutes = random.between(5, 40);
    const int span = random.between(20, round.longestSpan);
    const std::string time = format("%d:%02d", hours, minutes);
    const auto asking = [&](std::string text, int minutesLater) {
        // Going through minutes carries over the hour: 9:40 plus 130 is 710, or 11:50. With the
        // spans in kClockRounds the result stays between 1:45 and 11:50, so it needs no wrap at
        // 12.
        const int answer = 60 * hours + minutes + minutesLater;
        return ClockQuestion{std::move(text), answer / 60, answer % 60};
    };
    switch (round.asks) {
    case ClockRound::kLater:
        return asking(
            format("If now time is  %s what time will be after %d minutes? ", time.c_str(), span),
            span);
    case ClockRound::kNow:
        return asking(
            format("If %d minutes ago the time was %s what time is now? ", span, time.c_str()),
            span);
    default:
        return asking(
            format("If now time is %s what was time %d minutes ago? ", time.c_str(), span), -span);
    }
}

void Level32::AskQuestion() {
    question = DealClockQuestion(chance(), ForRound(kClockRounds));
    questionLabel->setText(question.text);
    questionLabel->setScale(sx);
    for (Entry& entry : entries) {
        entry.Clear();
    }
    activeBox = 0;
    Highlight(std::nullopt);
}

void Level32::Highlight(std::optional<int> box) {
    for (int i = 0; i < std::ssize(boxes); ++i) {
        // An empty box equals no index, so nullopt dims both.
        const std::uint8_t opacity = i == box ? kOpaque : 150;
        boxes[i]->setOpacity(opacity);
        entries[i].entryLabel->setOpacity(opacity);
    }
}

void Level32::onTouchBegan(Point at) {
    if (const std::optional<int> box = FirstHit(boxes, at)) {
        activeBox = *box;
        Highlight(box);
    }
    if (keypad.Touch(at, entries[activeBox]).ok) {
        Answer(entries[0].Value() == question.answerHours &&
               entries[1].Value() == question.answerMinutes);
    }
}

} // namespace plovix
