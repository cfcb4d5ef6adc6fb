/*
 * Throws random taps, drags, stray touches and interruptions at a running game, and checks after
 * each move that at most one result screen stands and that the balance is not negative. The
 * parameter seeds the random draws and, above 0, is also the level to start. Meddle makes one move
 * at a point from SomePoint; after 150 of them FindsTheWayOut has to reach the level select, where
 * the next visit begins.
 */
#include "GameTest.h"

namespace plovix {
namespace {

/// Starts from a level, or from the splash screen if the parameter is below 1.
class Soak : public testing::TestWithParam<int> {
protected:
    /// As often on something as anywhere at all.
    Point SomePoint() {
        Items seen = player.See();
        if (random.between(1, 3) > 1) {
            const auto isButton = [](const Item& item) { return Contains(item.picture, "btn_"); };
            // The list is narrowed to buttons only if it has one, or a screen without buttons
            // would lose its other targets too.
            if (random.coinFlip() && std::ranges::any_of(seen, isButton)) {
                std::erase_if(seen, std::not_fn(isButton));
            }
            if (!seen.empty()) {
                return random.pick(seen).Center();
            }
        }
        // The game measures 768 by 1024 here, so the points reach 20 units past each edge.
        return player.At({random.real(-20, 788), random.real(-20, 1044)});
    }

    void Meddle() {
        const Point at = SomePoint();
        switch (random.between(0, 13)) {
        case 0:
            game.Tap(at);
            game.Frames(random.between(0, 3));
            game.Tap(at);
            break;
        case 1:
            player.Drag(at, SomePoint());
            break;
        case 2:
        case 3:
            // A phase is sent on its own, so a touch may end without having begun, or begin and
            // not end.
            game.Touch(static_cast<TouchPhase>(random.between(0, 3)), at);
            break;
        case 4:
            director().setTilt({random.real(-1, 1), random.real(-1, 1)});
            game.purchasesEndIn = static_cast<SandboxStore::Outcome>(random.between(0, 2));
            break;
        case 5:
            game.engine.enterBackground();
            // This tap arrives while the game is in the background.
            game.Tap(at);
            game.Frames(5);
            game.engine.enterForeground();
            break;
        case 6:
            game.Wait(random.between(1, 10) == 1 ? 40 : 2);
            break;
        // The values above 6 all land here, which makes a plain tap about half of the moves.
        default:
            game.Tap(at);
        }
        game.Frames(random.between(0, 20));
    }

    /// Not counting one that has been paid off and is sliding away.
    int ResultScreens() const {
        return static_cast<int>(std::ranges::count_if(game.Look(), [&](const Item& item) {
            // Dividing by the width of one unit brings x back to the game's own units, so 464
            // holds for both window sizes. A button more than 1 unit off is on its way out.
            const float x = item.Center().x / player.At({1, 0}).x;
            return (item.picture == "btn_save_me.png" && std::abs(x - 464) < 1) ||
                   item.text == "CONGRATS!";
        }));
    }

    /// Backs out of wherever the game is, as far as the level select.
    bool FindsTheWayOut() {
        const Names exits{"btn_home.png",   "btn_mini_shop_2_no.png", "btn_close.png",
                          "btn_home_1.png", "btn_continue.png",       "default_btn_play.png"};
        // The limit turns a game that is stuck into a failure instead of an endless loop.
        for (int attempt = 0; attempt < 100; ++attempt) {
            game.Wait(1.5F);
            const auto exit =
                std::ranges::find_if(exits, [&](auto& name) { return player.Sees(name); });
            if (exit != exits.end()) {
                // Exits go before the check for the level select, so a popup lying over it is
                // closed first.
                game.Tap(player.Find(*exit).Center());
            } else if (player.Sees("btn_opt_home.png")) {
                return true;
            } else {
                // A level without a countdown ends on a press of stop or confirm, or on any tap.
                game.Tap(player.At({384, 212}));
                game.Tap(player.At({700, 60}));
            }
        }
        return false;
    }

    // The order of these members matters: the game's seed and window size are drawn from random,
    // and the player needs the game.
    Random random{static_cast<std::uint32_t>(GetParam())};
    HeadlessGame game{{.seed = random.next32(), .size = random.coinFlip() ? kTablet : kPhone}};
    Player player{game};
};

TEST_P(Soak, AMonkeyBreaksNothing) {
    for (int visit = 0; visit < 6; ++visit) {
        SetBalance(random.pick(std::array{0, 95, 5000}));
        if (GetParam() > 0) {
            game.StartLevel(GetParam());
        }
        for (int move = 0; move < 150; ++move) {
            Meddle();
            ASSERT_LE(ResultScreens(), 1);
            ASSERT_GE(Balance(), 0);
        }
        ASSERT_TRUE(FindsTheWayOut()) << testing::PrintToString(player.Texts());
        ASSERT_THAT(game.recorder.Take().loops, IsEmpty());
    }
}

// The end is exclusive, so this runs -3 to 50. The four values below 1 begin at the splash screen
// and differ only in their seed.
INSTANTIATE_TEST_SUITE_P(From, Soak, testing::Range(-3, 51));

} // namespace
} // namespace plovix
