/*
 * Scatters a run of numbers with one left out and compares the counter with it. All 100 labels are
 * made once, and each round gives them new places and shows only those of its run.
 */
#include "levels/Level49.h"

#include "levels/kit/Board.h"
#include "levels/kit/Tints.h"

namespace plovix {
namespace {

constexpr int kPlaceCount = 100;
constexpr Grid numberPlaces{.columns = 8, .first = {90, 940}, .step = {75, -68}};
// Both ends belong to the run, and either may be the missing number.
constexpr std::pair<int, int> kRuns[] = {{1, 10}, {10, 25}, {25, 45}, {45, 70}, {70, 100}};
constexpr Color kInks[] = {kOrange, {255, 0, 0}, {0, 255, 0}};

} // namespace

Level49::Level49() : Level(49) {
    for (int number = 1; number <= kPlaceCount; ++number) {
        const auto size = static_cast<float>(chance().between(35, 42));
        // Number n is at index n - 1, and gets its position only in StartRound.
        numberLabels.push_back(AddLabel(std::to_string(number), size, {}, chance().pick(kInks)));
    }
}

void Level49::StartRound() {
    const auto [first, last] = ForRound(kRuns);
    missingNumber = chance().between(first, last);
    counter.Set(chance().between(first, last));
    const std::vector<int> places = chance().permutation(kPlaceCount);
    for (int number = 1; number <= kPlaceCount; ++number) {
        // In round 2 with 17 missing, 15 labels of 10 to 25 are shown. The hidden ones take places
        // too, which leaves gaps between the numbers.
        const bool shown = first <= number && number <= last && number != missingNumber;
        Place(numberLabels[number - 1], numberPlaces[places[number - 1]], shown ? 1 : 0);
    }
}

std::string Level49::Hint() const {
    const auto [first, last] = ForRound(kRuns);
    return format("Find missing number from %d to %d.", first, last);
}

void Level49::onTouchBegan(Point at) {
    if (counter.Touch(at)) {
        JudgeRound(counter.Value() == missingNumber);
    }
}

} // namespace plovix
