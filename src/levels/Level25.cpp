/*
 * Deals codes onto the cubes and asks how many different ones appear. StartRound chooses a short
 * list of codes, shows each as a coloured picture or as text, and collects the dealt ones in a set
 * whose size is the answer.
 */
#include "levels/Level25.h"

#include <set>

namespace plovix {
namespace {

constexpr Grid kGrid{.columns = 7, .first = {90, 960}, .step = {100, -75}};
constexpr const char* kPlainCube = "game_34_cube_4.png";

struct Round {
    /// How a character code is written on a cube. Null where the cubes show colours instead.
    const char* pattern;
    const char* hint;
};

constexpr Round kRounds[] = {
    {nullptr, "Count different number of colors."},
    {"%c", "Count different numbers of alphabets."},
    {"%d", "Count different numbers."},
};

} // namespace

Level25::Level25() : Level(25), cubes(AddPictures(*this, kPlainCube, kCrowdSize, kGrid)) {}

void Level25::StartRound() {
    const char* pattern = ForRound(kRounds).pattern;
    // Without a pattern the codes are picture numbers. Otherwise they are 4 to 7 different
    // letters, and code 65 shows as A with "%c" but as 65 with "%d".
    const std::vector<int> roundCodes = pattern == nullptr
                                            ? std::vector{1, 2, 3, 4, 5, 6}
                                            : chance().distinct(chance().between(4, 7), 'A', 'Z');
    std::set<int> shown;
    for (Picture* cube : cubes) {
        const int code = chance().pick(roundCodes);
        // Only codes really dealt are counted, so if one of seven is never picked the answer is 6.
        shown.insert(code);
        // Removes the text of the round before, which would otherwise stay under the new one.
        cube->removeAllChildren();
        if (pattern == nullptr) {
            cube->setFile(format("game_34_cube_%d.png", code));
        } else {
            // Needed because a colour round leaves other pictures on the cubes.
            cube->setFile(kPlainCube);
            WriteOn(*cube, format(pattern, code), 40);
        }
    }
    distinctCount = static_cast<int>(shown.size());
    counter.Set(chance().between(1, 10));
}

std::string Level25::Hint() const {
    return ForRound(kRounds).hint;
}

void Level25::onTouchBegan(Point at) {
    if (counter.Touch(at)) {
        JudgeRound(counter.Value() == distinctCount);
    }
}

} // namespace plovix
