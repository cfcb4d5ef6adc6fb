/*
 * Shows hands from a shuffled deck and checks each tapped button against the hand on show.
 */
#include "levels/Level42.h"

namespace plovix {
namespace {

constexpr int kPicturesPerHand = 6;

} // namespace

std::string Level42::Hint() const {
    return "Choose if following image represents the left hand or the right hand.";
}

void Level42::AskQuestion() {
    // A new deck is dealt whenever no answer is right yet. Its 12 cards cover the ten questions.
    if (rightCount == 0) {
        deck = chance().permutation(2 * kPicturesPerHand);
    }
    const int card = deck[rightCount];
    // Cards 0 to 5 are left and 6 to 11 right: card 8 gives hand 1, picture 3.
    currentHand = card / kPicturesPerHand;
    handPicture->setFile(format("game_51_r%d_%d_hand_%d.png", CountRound, currentHand + 1,
                                card % kPicturesPerHand + 1));
    // HideQuestion sets the scale to 0, so it is restored here.
    handPicture->setScale(0.7F * sy);
}

void Level42::onTouchBegan(Point at) {
    if (const std::optional<int> hit = FirstHit(handButtons, at)) {
        PlayTap();
        handButtons[*hit]->runAction(pulse(0.2F, 0.9F * sx, sx));
        Answer(hit == currentHand);
    }
}

} // namespace plovix
