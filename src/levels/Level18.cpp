/*
 * Deals forty pictures at random from the round's kinds and asks how many are of one kind.
 * StartRound counts the target kind while it deals, and onTouchBegan compares that count with the
 * number on the counter.
 */
#include "levels/Level18.h"

#include <span>

namespace plovix {
namespace {

struct Kind {
    const char* picture;
    const char* hint;
};

constexpr Kind kSpheres[] = {{"game_23_sphere_1.png", "Count blue color."},
                             {"game_23_sphere_2.png", "Count green color."},
                             {"game_23_sphere_3.png", "Count pink color."}};
constexpr Kind kLetters[] = {{"level23_text_u.png", "Count total u letters."},
                             {"level23_text_v.png", "Count total v letters."}};
// Spans let the rounds differ in length: three kinds, three kinds, then two.
constexpr std::span<const Kind> kRounds[] = {kSpheres, kSpheres, kLetters};
constexpr Grid kGrid{.columns = 5, .first = {100, 940}, .step = {135, -110}};

} // namespace

Level18::Level18()
    : Level(18, {.hints = LevelTraits::kAtOnce}),
      countItems(AddPictures(*this, kSpheres[0].picture, 40, kGrid)) {}

void Level18::StartRound() {
    const std::span<const Kind> kinds = ForRound(kRounds);
    // An index into the same list that the pictures are dealt from, and that Hint reads its text
    // from.
    targetKind = chance().index(kinds.size());
    // The count can end at 0, since nothing forces the target kind to be dealt.
    targetCount = 0;
    for (Picture* item : countItems) {
        const int kind = chance().index(kinds.size());
        item->setFile(kinds[kind].picture);
        targetCount += kind == targetKind ? 1 : 0;
    }
    SetScale(countItems, sx);
    // Drawn independently of targetCount, so the starting number gives no clue to the answer.
    counter.Set(chance().between(1, 10));
}

std::string Level18::Hint() const {
    return ForRound(kRounds)[targetKind].hint;
}

void Level18::onTouchBegan(Point at) {
    // Nothing is judged until Touch returns true.
    if (!counter.Touch(at)) {
        return;
    }
    if (counter.Value() == targetCount) {
        Vanish(countItems);
        WinRound();
    } else {
        LoseRound();
    }
}

} // namespace plovix
