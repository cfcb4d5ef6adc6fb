#include "levels/Level34.h"

namespace plovix {
namespace {

struct Run {
    Point first;
    Point step;
    int count;
};

constexpr Run kRuns[] = {
    {{40, 950}, {50, 0}, 15},   // top
    {{40, 900}, {0, -45}, 19},  // left
    {{728, 900}, {0, -45}, 19}, // right
    {{40, 44}, {50, 0}, 16},    // bottom
    {{89, 212}, {50, 0}, 13},   // lower inner row
    {{89, 612}, {50, 0}, 13},   // upper inner row
};

/// Tiles, counted from 1 along the runs. Each round turns more of them red.
constexpr int kRedSlots[] = {83, 94, 70, 82, 19, 45, 60, 26, 54, 89,
                             7,  74, 79, 68, 13, 37, 15, 3,  65, 57};
constexpr int kRedCounts[] = {7, 16, 20};

constexpr const char* kGreen = "game_27_cube_13.png";
constexpr const char* kRed = "game_27_cube_6.png";
constexpr std::uint8_t kRubbed = 50;
constexpr Point kOutOfReach{55555, 55555};

} // namespace

Level34::Level34() : Level(34) {
    for (const Run& run : kRuns) {
        for (int i = 0; i < run.count; ++i) {
            tiles.push_back(AddStretched(kGreen, run.first + run.step * static_cast<float>(i)));
            tiles.back()->setRotation(run.step.x == 0 ? 90 : 0);
        }
    }
    fingerProbe->setScale(0.05F * sy);
    fingerProbe->setVisible(false);
    scheduleUpdate();
}

void Level34::StartRound() {
    fingerProbe->setPosition(kOutOfReach);
    rubbedCount = 0;
    if (CountRound == 1) {
        StartTouching();
    } else {
        scheduleOnce(&Level34::StartTouching, 0.3F);
    }
}

void Level34::StartTouching(float) {
    for (Picture* tile : tiles) {
        tile->setOpacity(kOpaque);
    }
    for (int i = 0; i < ForRound(kRedCounts); ++i) {
        tiles[kRedSlots[i] - 1]->setFile(kRed);
    }
}

std::string Level34::Hint() const {
    return "Touch every green rectangle without lifting up your finger from the screen if you "
           "touch a red rectangle you'll fail.";
}

void Level34::update(float) {
    // One tile a frame at the most.
    const Rect reach = fingerProbe->boundingBox();
    const auto touched = std::ranges::find_if(tiles, [&](const Picture* tile) {
        return tile->opacity() != kRubbed && tile->boundingBox().intersects(reach);
    });
    if (touched == tiles.end() || !IsRoundOpen()) {
        return;
    }
    if ((*touched)->file() == kRed) {
        LoseRound();
        return;
    }
    audio().playEffect("g34_rub.mp3");
    (*touched)->setOpacity(kRubbed);
    // One green tile may be left: the last of the bottom row lies beyond the window's edge.
    if (++rubbedCount == std::ssize(tiles) - ForRound(kRedCounts) - 1) {
        WinRound(0.2F);
    }
}

void Level34::onTouchEnded(Point) {
    LoseRound();
}

} // namespace plovix
