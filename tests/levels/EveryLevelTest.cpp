/*
 * Plays levels 1 to 50 from start to finish, with the level number as the test parameter. One test
 * wins a level at two window sizes with four seeds each. The other loses a round by a wrong move,
 * by the clock or by both in turn, pays to replay or to skip, and then plays the level to its end.
 * Each run has a HeadlessGame of its own, and a Player acts on what that game shows.
 */
#include "GameTest.h"

#include "app/SharedState.h"

namespace plovix {
namespace {

class EveryLevel : public testing::TestWithParam<int> {
protected:
    static bool Among(std::initializer_list<int> levels) {
        return std::ranges::count(levels, GetParam()) > 0;
    }
    static bool HasWrongMove() { return !Among({11, 21, 22, 29}); }
    // No level is in both this list and the one above, so every level can be lost in at least one
    // way: level 11 only by time, level 28 only by a wrong move.
    static bool HasCountdown() { return !Among({17, 20, 26, 28, 40}); }

    /// Loses the round whose hint is showing, and checks that it stays lost, once.
    static void Lose(Player& player, bool byTime) {
        // Throws away what was heard so far, so that the counts below cover the loss alone.
        player.game.recorder.Take();
        if (byTime) {
            player.DismissHint();
            director().setTilt({-1, -1}); // Into a corner, away from level 29's circle.
            player.WaitUntil([&] { return !player.IsPlaying(); });
        } else {
            player.PlayRound(Player::Intent::Blunder);
        }
        // Gives a clock or a mover that is still running ample time to lose the round again, which
        // would raise the counts of one below.
        player.Wait(65);
        const Heard heard = player.game.recorder.Take();
        EXPECT_TRUE(player.Reads(byTime ? "Time Is Up! Try Again" : "OOPS! TRY AGAIN!"));
        EXPECT_EQ(CountOnStage(player.game, "btn_save_me.png"), 1);
        EXPECT_EQ(std::ranges::count(heard.sounds, "loose.mp3"), 1);
        EXPECT_THAT(heard.loops, IsEmpty());
    }

    static void PayAfterLosing(int round, bool byTime, const char* option) {
        SCOPED_TRACE(testing::Message()
                     << "round " << round << ", by time " << byTime << ", " << option);
        // Seeding by the round makes both paid options meet the same deals.
        HeadlessGame game({.seed = static_cast<std::uint32_t>(round)});
        Player player(game);
        game.StartLevel(GetParam());
        for (int won = 1; won < round; ++won) {
            player.PlayRound();
        }
        Lose(player, byTime);
        player.PayTo(option);
        // A skip moves on and a replay stays: after losing round 2, the next is 3 or 2. Skipping
        // the last round leaves no round to read, but PlayLevel must still succeed.
        const int next = option == kSkipOption ? round + 1 : round;
        if (next <= NoOfRound[GetParam()]) {
            EXPECT_EQ(NumbersIn(player.TextWith("Round")).at(0), next);
        }
        EXPECT_TRUE(player.PlayLevel());
    }
};

TEST_P(EveryLevel, IsWonByLookingAndTapping) {
    for (const Size size : {kTablet, kPhone}) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", width " << size.width);
            HeadlessGame game({.seed = seed, .size = size});
            Player player(game);
            game.StartLevel(GetParam());
            // Ends the test for this level at the first loss; the trace names the seed and width
            // to repeat it with.
            ASSERT_TRUE(player.PlayLevel()) << "lost round " << CountRound << ": " << player.hint;
            game.Wait(3);
            EXPECT_EQ(CountOnStage(game, "btn_share.png"), 1);
            EXPECT_GE(player.See("star.png").size(), 3U);
            // A loop still sounding here would play on over the completed screen.
            EXPECT_THAT(game.recorder.Take().loops, IsEmpty());
        }
    }
}

TEST_P(EveryLevel, IsLostOnceAndCanBeWonAfterPaying) {
    for (const bool byTime : {false, true}) {
        if (!(byTime ? HasCountdown() : HasWrongMove())) {
            continue;
        }
        for (int round = 1; round <= (GetParam() == 22 ? 1 : 2); ++round) {
            PayAfterLosing(round, byTime, kReplayOption);
            PayAfterLosing(round, byTime, kSkipOption);
        }
    }
}

// Range leaves out its end, so the last level is 50.
INSTANTIATE_TEST_SUITE_P(Level, EveryLevel, testing::Range(1, 51));

} // namespace
} // namespace plovix
