/*
 * Switches the tapped lamp, lets chance set others, and wins if all are then lit. Whether a lamp
 * is lit is kept nowhere but in its picture file.
 */
#include "levels/Level11.h"

namespace plovix {
namespace {

constexpr Grid kGrid{.columns = 3, .first = {130, 850}, .step = {250, -330}};
constexpr const char* kLit = "bulb_1.png";
constexpr const char* kDark = "bulb_2.png";

bool IsLit(const Picture* lamp) {
    return lamp->file() == kLit;
}

void Switch(Picture* lamp, bool lit) {
    lamp->setFile(lit ? kLit : kDark);
}

} // namespace

Level11::Level11()
    : Level(11, {.hints = LevelTraits::kAtOnce}), lamps(AddPictures(*this, kDark, 9, kGrid)) {}

void Level11::StartRound() {
    for (Picture* lamp : lamps) {
        Switch(lamp, false);
    }
}

void Level11::onTouchBegan(Point at) {
    const std::optional<int> hit = FirstHit(lamps, at);
    if (!hit) {
        return;
    }
    audio().playEffect("g11_tap_1.mp3");
    Switch(lamps[*hit], !IsLit(lamps[*hit]));
    // This comes before the check, so chance can spoil a finished board or finish it.
    ResetBall();
    if (std::ranges::all_of(lamps, IsLit)) {
        WinRound(1.0F);
    }
}

void Level11::ResetBall() {
    // Both picks may fall on the same lamp, or on the one just tapped, and the coin sets a lamp
    // rather than toggling it, so it may stay as it was.
    for (int i = 0; i < 2; ++i) {
        Picture* lamp = chance().pick(lamps);
        Switch(lamp, chance().coinFlip());
    }
}

} // namespace plovix
