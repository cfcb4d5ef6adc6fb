/*
 * Deals a board of pictures and asks for the match of one. AskQuestion picks the numbers, sets the
 * files and keeps the right index in answer; a touch compares its own index with that and hands
 * the result to Answer.
 */
#include "levels/kit/MatchLevel.h"

#include <numeric>

namespace plovix {
namespace {

constexpr float kAskedScale = 0.7F;

/// The numbers 1 to `count`, in order.
std::vector<int> FirstNumbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

} // namespace

MatchLevel::MatchLevel(int number, const Board& board)
    : QuestionLevel(number, {.keepsLostQuestion = true}), board(board),
      askedPicture(AddPicture(format(board.rounds[0].asked, 1), {384, 812})),
      offeredPictures(
          AddPictures(*this, format(board.rounds[0].offered, 1), board.offeredCount, board.grid)) {}

void MatchLevel::AskQuestion() {
    const Files& files = ForRound(board.rounds);
    // A choice needs setSize to be at least offeredCount, as its numbers must differ. A scatter
    // takes 1 to offeredCount in order and moves the pictures instead.
    const std::vector<int> numbers = board.deal == Deal::kChoose
                                         ? chance().distinct(board.offeredCount, 1, board.setSize)
                                         : FirstNumbers(board.offeredCount);
    for (int i = 0; i < board.offeredCount; ++i) {
        offeredPictures[i]->setFile(format(files.offered, numbers[i]));
    }
    if (board.deal == Deal::kScatter) {
        Scatter(*this, offeredPictures, board.grid);
    }
    SetScale(offeredPictures, board.offeredScale * sx);
    // An index, not a picture number: with numbers {4, 2, 7} and answer 1, picture 2 is asked for.
    // It stays valid after a scatter, which changes positions only.
    answer = chance().index(numbers.size());
    askedPicture->setFile(format(files.asked, numbers[answer]));
    askedPicture->setScale(kAskedScale * sx);
}

void MatchLevel::HideQuestion() {
    Vanish(offeredPictures);
    askedPicture->setScale(0);
}

void MatchLevel::onTouchBegan(Point at) {
    if (const std::optional<int> hit = FirstHit(offeredPictures, at)) {
        audio().playEffect(board.tapSound);
        Answer(hit == answer);
    }
}

} // namespace plovix
