/*
 * Builds a column with a random number of bars, lets a drag scroll it, and checks the count set on
 * counter. A touch both starts a drag and goes to the counter; only when Touch reports true is the
 * value compared.
 */
#include "levels/Level38.h"

#include "levels/kit/Board.h"

namespace plovix {
namespace {

constexpr std::pair<int, int> kBarCounts[] = {{27, 33}, {33, 50}, {45, 65}};
constexpr Grid kColumn{.columns = 1, .first = {384, 900}, .step = {0, -100}};
/// How far, in window pixels, the last bar can be lifted above the bottom edge.
constexpr float kFootRoom = 200;

} // namespace

void Level38::StartRound() {
    const auto [fewest, most] = ForRound(kBarCounts);
    barCount = chance().between(fewest, most);
    barColumn->removeAllChildren();
    barColumn->setPosition({0, 0});
    for (int i = 0; i < barCount; ++i) {
        barColumn->AddPicture(format("game_16_cube_%d.png", chance().between(1, 2)), kColumn[i])
            ->setAnchor({0.5F, 0});
    }
    // The last of 27 bars sits at 900 - 26 * 100 = -1700, so unscaled the column may rise 1900.
    scrollLimit = std::abs(std::trunc(At(kColumn[barCount - 1]).y)) + kFootRoom;
}

void Level38::onTouchBegan(Point at) {
    // Keeps the column's distance from the finger, so that it does not jump when the drag begins.
    dragOffsetY = barColumn->position().y - at.y;
    if (!counter.Touch(at)) {
        return;
    }
    if (counter.Value() == barCount) {
        barColumn->removeAllChildren();
        WinRound(0.1F);
    } else {
        LoseRound();
    }
}

void Level38::onTouchMoved(Point at) {
    barColumn->setPosition({0, std::clamp(at.y + dragOffsetY, 0.0F, scrollLimit)});
}

} // namespace plovix
