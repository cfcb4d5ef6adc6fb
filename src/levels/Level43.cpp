/*
 * Shows a column of labelled cubes for five seconds, then adds one more and lets the player tap
 * it. AddItem appends to cubes, and the newcomer is known only by being last there, so the order
 * of that list must not change while the places on screen do.
 */
#include "levels/Level43.h"

namespace plovix {
namespace {

struct Round {
    /// One of these is added.
    std::initializer_list<const char*> newcomers;
    std::initializer_list<const char*> items;
    float topY;
    float pitch;

    // The column needs room for the items and one newcomer: round 1 puts five rows at y 700 down
    // to 100.
    Grid Column() const { return {.columns = 1, .first = {384, topY}, .step = {0, -pitch}}; }
};

constexpr Round kRounds[] = {
    {{"India", "Russia", "Japan", "Malaysia"},
     {"Australia", "France", "China", "Pakistan"},
     700,
     150},
    {{"115"}, {"116", "117", "125", "126", "127", "129"}, 700, 100},
    {{"India", "Pakistan", "Japan", "China"},
     {"Potugal", "France", "Estonia", "Canada", "Romania", "Brazil", "Jamaica"},
     900,
     100},
    {{"7140"}, {"7144", "7180", "7239", "7158", "7188", "7264", "7243", "7255"}, 900, 100},
};

} // namespace

void Level43::AddItem(const char* text) {
    Picture* cube = AddPicture("game_53_cube.png", {});
    Label* label = cube->add<Label>(text, kAnswerFont);
    label->setPosition(cube->size().center());
    label->setScale(0.7F);
    cubes.push_back(cube);
}

void Level43::RemoveItems() {
    // The member is emptied before the cubes are removed, so it keeps no pointers to them.
    for (Picture* cube : std::exchange(cubes, {})) {
        cube->removeFromParent();
    }
}

void Level43::StartRound() {
    // Touches stay off until Memorize has added the newcomer, as before that the last cube is an
    // ordinary item.
    tapsAllowed = false;
    RemoveItems();
    for (const char* text : ForRound(kRounds).items) {
        AddItem(text);
    }
    Scatter(*this, cubes, ForRound(kRounds).Column());
    scheduleOnce(&Level43::Memorize, 5.0F);
}

std::string Level43::Hint() const {
    return CountRound == 1 ? "Memorize and find the newely added word."
                           : "Memorize and find the newely added.";
}

void Level43::Memorize(float) {
    tapsAllowed = true;
    AddItem(chance().pick(std::vector(ForRound(kRounds).newcomers)));
    Scatter(*this, cubes, ForRound(kRounds).Column());
}

void Level43::onTouchBegan(Point at) {
    if (const std::optional<int> hit = FirstHit(cubes, at)) {
        // This is worked out before RemoveItems, which empties the list that hit refers to.
        const bool right = cubes[*hit] == cubes.back();
        PlayTap();
        RemoveItems();
        JudgeRound(right);
    }
}

} // namespace plovix
