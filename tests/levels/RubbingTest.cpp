// Level 34 on a tablet and on two phones: its tiles keep apart, and a finger that slides over the
// green ones as the screen shows them wins every round.

#include "GameTest.h"

#include "app/SharedState.h"

#include <sstream>

namespace plovix {
namespace {

constexpr Size kSizes[] = {kTablet, kPhone, {1080, 2340}};

/// The pairs of tiles whose boxes meet, each by its centre.
std::vector<std::string> Overlaps(const Items& tiles) {
    std::vector<std::string> pairs;
    for (auto one = tiles.begin(); one != tiles.end(); ++one) {
        for (auto other = one + 1; other != tiles.end(); ++other) {
            if (one->box.intersects(other->box)) {
                std::ostringstream pair;
                pair << one->Center().x << ' ' << one->Center().y << " and " << other->Center().x
                     << ' ' << other->Center().y;
                pairs.push_back(pair.str());
            }
        }
    }
    return pairs;
}

void PlayEveryRound(Size size) {
    HeadlessGame game({.size = size});
    Player player(game);
    game.StartLevel(34);
    for (int round = 1; round <= NoOfRound[34]; ++round) {
        player.DismissHint();
        game.Wait(0.5F); // A later round's red tiles come 0.3 s after its hint.
        Items tiles = game.Look();
        std::erase_if(tiles,
                      [](const Item& item) { return !item.picture.starts_with("game_27_cube"); });
        EXPECT_EQ(tiles.size(), 95U);
        EXPECT_THAT(Overlaps(tiles), IsEmpty()) << "round " << round;

        PlayBoard(player);
        player.WaitUntil([&] { return !player.IsPlaying(); });
        ASSERT_FALSE(player.SeesGameOver()) << "lost round " << round;
    }
    player.WaitUntil([&] { return player.SeesCompleted(); });
}

TEST(Rubbing, EveryRoundKeepsItsTilesApartAndIsWonByASlidingFinger) {
    for (const Size size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << 'x' << size.height);
        PlayEveryRound(size);
    }
}

} // namespace
} // namespace plovix
