/*
 * Makes eighteen circles grow after set delays and asks for one by its place in that order. Circle
 * 0 is always the answer: its delay in kRounds ranks it first, second, third or last, and Scatter
 * keeps its position from giving it away.
 */
#include "levels/Level44.h"

namespace plovix {
namespace {

constexpr int kCircles = 18;
constexpr Grid kGrid{.columns = 3, .first = {120, 880}, .step = {250, -160}};

struct Round {
    const char* place;
    /// How long each circle waits before it grows, in hundredths of a second.
    std::array<int, kCircles> delays;
};

// clang-format off
constexpr Round kRounds[] = {
    {"first",  { 20, 30, 40, 50, 60, 70, 80, 90, 90, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {"second", { 30, 20, 40, 50, 60, 70, 80, 90, 90, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {"third",  { 40, 10, 30, 50, 60, 70, 80, 90, 90, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {"last",   {120, 10, 30, 50, 60, 70, 80, 90, 90, 100, 110, 100, 100, 110, 100, 110, 100, 100}},
    {"last",   {115, 10, 30, 50, 60, 70, 80, 90, 90, 100, 110, 100, 100, 110, 100, 110, 100, 100}},
};
// clang-format on

} // namespace

Level44::Level44()
    : Level(44), circles(AddPictures(*this, "game_54_sphere.png", kCircles, kGrid)) {}

void Level44::StartRound() {
    // The circles may still be full size from an earlier round, and must start from nothing to
    // appear again.
    Vanish(circles);
    Scatter(*this, circles, kGrid);
    for (int i = 0; i < kCircles; ++i) {
        // Dividing as a float keeps the fraction: 115 becomes 1.15 seconds.
        const float wait = static_cast<float>(ForRound(kRounds).delays[i]) / 100;
        circles[i]->runAction(after(wait, scaleTo(1.0F, sx)));
    }
}

std::string Level44::Hint() const {
    return format("Tap on %s circle appeared.", ForRound(kRounds).place);
}

void Level44::onTouchBegan(Point at) {
    if (const std::optional<int> hit = FirstHit(circles, at)) {
        PlayTap();
        Vanish(circles);
        JudgeRound(hit == 0);
    }
}

} // namespace plovix
