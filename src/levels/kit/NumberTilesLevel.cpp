/*
 * Deals numbered tiles and checks that they are tapped in order. StartRound puts each number in a
 * tile's tag and label, and onTouchBegan compares the tag with nextNumber, which moves on by the
 * round's step until no tile is left.
 */
#include "levels/kit/NumberTilesLevel.h"

namespace plovix {
namespace {

constexpr int kTileCount = 24;
constexpr Grid kGrid{.columns = 4, .first = {131, 925}, .step = {168, -166}};

} // namespace

NumberTilesLevel::NumberTilesLevel(int number, std::span<const Round> rounds, const char* tapSound)
    : Level(number, {.hints = LevelTraits::kAtOnce}), rounds(rounds), tapSound(tapSound),
      tiles(AddPictures(*this, "game_2_cube.png", kTileCount, kGrid)) {
    for (int i = 0; i < kTileCount; ++i) {
        tiles[i]->setPosition(SquarelyAt(*this, kGrid[i]));
        tileLabels.push_back(WriteOn(*tiles[i], "", 65));
    }
}

void NumberTilesLevel::StartRound() {
    const Round& round = ForRound(rounds);
    const std::vector<int> turns = chance().permutation(kTileCount);
    for (int i = 0; i < kTileCount; ++i) {
        // Shuffled turns give each tile its own term of the run: with first 10 and step 5, turn 3
        // becomes 25.
        tiles[i]->setTag(round.first + turns[i] * round.step);
        tileLabels[i]->setText(std::to_string(tiles[i]->tag()));
    }
    SetScale(tiles, sx);
    nextNumber = round.first;
    tilesLeft = kTileCount;
}

void NumberTilesLevel::onTouchBegan(Point at) {
    const std::optional<int> hit = FirstHit(tiles, at);
    if (!hit) {
        return;
    }
    audio().playEffect(tapSound);
    if (tiles[*hit]->tag() != nextNumber) {
        LoseRound();
        return;
    }
    // Scale 0 also keeps the tile from being hit again.
    tiles[*hit]->setScale(0);
    nextNumber += ForRound(rounds).step;
    if (--tilesLeft == 0) {
        WinRound(0.5F);
    }
}

} // namespace plovix
