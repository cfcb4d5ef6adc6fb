// Where the pictures of a board stand, at the window shapes that we lay out for.

#include "GameTest.h"

#include "app/SharedState.h"

namespace plovix {
namespace {

std::string NameOf(const Item& item) {
    return item.picture.empty() ? '"' + item.text + '"' : item.picture;
}

/// Edges that meet are fine; a fraction of a pixel is rounding.
bool Covers(const Rect& one, const Rect& other) {
    constexpr float kSlack = 0.5F;
    return one.left + kSlack < other.right && other.left + kSlack < one.right &&
           one.bottom + kSlack < other.top && other.bottom + kSlack < one.top;
}

bool Inside(const Rect& box, const Rect& window) {
    constexpr float kSlack = 0.5F;
    return box.left > -kSlack && box.bottom > -kSlack && box.right < window.right + kSlack &&
           box.top < window.top + kSlack;
}

/// What is wrong with the board as it is seen now, or nothing. The countdown bar is meant to run
/// past the top edge; the rocket is meant to fly over the bars.
std::string FaultIn(const Player& player) {
    const Items items = player.See();
    const Rect window = Rect::of(player.game.size);
    for (auto one = items.begin(); one != items.end(); ++one) {
        if (one->picture != "timer.png" && !Inside(one->box, window)) {
            return NameOf(*one) + " runs out of the window";
        }
        for (auto other = one + 1; other != items.end(); ++other) {
            const bool flies =
                one->picture == "game_8_rocket.png" || other->picture == "game_8_rocket.png";
            if (!flies && Covers(one->box, other->box)) {
                return NameOf(*other) + " covers " + NameOf(*one);
            }
        }
    }
    return "";
}

class Layout : public testing::TestWithParam<int> {};

TEST_P(Layout, KeepsEveryRoundInsideTheWindowAndClearOfItself) {
    for (const Size size : {kTablet, kPhone, kTallPhone}) {
        HeadlessGame game({.size = size});
        Player player(game);
        game.StartLevel(GetParam());
        for (int round = 1; round <= NoOfRound[GetParam()]; ++round) {
            SCOPED_TRACE(testing::Message()
                         << size.width << 'x' << size.height << ", round " << round);
            player.DismissHint();
            // Long enough in the first round for every mover to reach both ends of its way.
            std::string fault;
            for (int frame = 0; frame < (round == 1 ? 16 * 60 : 30) && fault.empty(); ++frame) {
                game.Frames(1);
                fault = FaultIn(player);
            }
            EXPECT_EQ(fault, "");
            PlayBoard(player);
            player.WaitUntil([&] { return !player.IsPlaying(); });
        }
        EXPECT_TRUE(player.SeesCompleted());
    }
}

INSTANTIATE_TEST_SUITE_P(Level, Layout, testing::Values(7, 12, 18, 24, 34, 38, 46, 49, 50),
                         [](const auto& info) { return std::to_string(info.param); });

} // namespace
} // namespace plovix
