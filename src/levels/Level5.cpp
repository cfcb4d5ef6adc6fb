/*
 * Lights a random sequence of cards one at a time, then checks the player's taps against it.
 * ShowCards runs each second until the sequence is done and hands over to StartProgress, which
 * unlocks input and starts the countdown.
 */
#include "levels/Level5.h"

namespace plovix {
namespace {

constexpr int kCardCount = 30;
constexpr Grid kGrid{.columns = 5, .first = {100, 900}, .step = {140, -160}};
constexpr int kSequenceLengths[] = {4, 5, 6};
constexpr const char* kPlainCard = "game_6_cube_1.png";
constexpr const char* kLitCard = "game_6_cube_2.png";

} // namespace

Level5::Level5()
    : Level(5, {.hints = LevelTraits::kAtOnce}),
      cards(AddPictures(*this, kPlainCard, kCardCount, kGrid)) {}

void Level5::StartRound() {
    HideCountdown();
    NormalCards();
    // The cards are distinct, so none has to be tapped twice.
    sequence = chance().distinct(ForRound(kSequenceLengths), 0, kCardCount - 1);
    shownCount = tapIndex = 0;
    inputLocked = true;
    schedule(&Level5::ShowCards, 1.0F);
}

std::string Level5::Hint() const {
    return "Memorize the order of blue cards that appear and tap the cards in that order.";
}

void Level5::ShowCards(float) {
    // Clearing first leaves just one card lit at a time.
    NormalCards();
    cards[sequence[shownCount]]->setFile(kLitCard);
    if (++shownCount == sequence.size()) {
        unschedule(&Level5::ShowCards);
        // The last card stays lit for this second. In round 1, four cards are shown before input
        // opens.
        scheduleOnce(&Level5::StartProgress, 1.0F);
    }
}

void Level5::NormalCards() {
    for (Picture* card : cards) {
        card->setFile(kPlainCard);
    }
}

void Level5::StartProgress(float) {
    NormalCards();
    inputLocked = false;
    StartCountdown();
}

void Level5::onTouchBegan(Point at) {
    const std::optional<int> hit = FirstHit(cards, at);
    if (!hit) {
        return;
    }
    PlayTap();
    // tapIndex is the place in the sequence that the next tap must match, so one card out of order
    // loses at once.
    if (hit != sequence[tapIndex]) {
        LoseRound();
        return;
    }
    cards[*hit]->setFile(kLitCard);
    if (++tapIndex == sequence.size()) {
        WinRound(0.5F);
    }
}

} // namespace plovix
