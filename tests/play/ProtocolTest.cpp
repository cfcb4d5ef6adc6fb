/*
 * Plays real levels on the headless game and checks what surrounds the puzzles: the time bar,
 * stars and balance, the paid continues and the way to the next level. A test brings the game to a
 * known round, acts through the player or by raw taps, and then reads the stage, the balance, the
 * settings or the recorder. Raw taps run no frames, so they show what happens before the game can
 * react. CountRound and the settings outlive a level, which is why several tests set the balance
 * before they measure it.
 */
#include "GameTest.h"

#include "app/SharedState.h"

namespace plovix {
namespace {

class Protocol : public GameTest {
protected:
    // The result is a percentage, or -1 if the picture carries no fill, so a bar that is missing
    // its fill cannot pass for an empty one.
    float Bar() const { return player.Find("timer.png").fill.value_or(-1); }

    // Six frames are a tenth of a second, so a gain of d percent means a full run of 100 / d * 0.1
    // = 10 / d seconds. A gain of 0.2857 gives 35. The bar must be moving, so the hint has to be
    // dismissed first.
    float SecondsOfThisRun() {
        const float before = Bar();
        game.Frames(6);
        return 10 / (Bar() - before);
    }

    /// Wins an open round of level 6, which ends it at once, when the bar has reached `percent`.
    void WinAt(float percent) {
        player.DismissHint();
        // Play begins three percent early because the bar runs on while the board is played: for
        // 25 it starts at 22.
        player.WaitUntil([&] { return Bar() >= percent - 3; });
        PlayBoard(player);
    }

    void Lose(int level, int round) {
        GoToRound(level, round);
        player.PlayRound(Player::Intent::Blunder);
    }

    // The point is looked up once, so the later taps land there even if the picture has gone. Two
    // taps come within one frame and the third a frame later, which covers both a handler that
    // reacts at once and one that needs a frame.
    void DoubleTap(std::string_view picture) {
        game.Wait(0.5F);
        const Point at = player.Find(picture).Center();
        game.Tap(at);
        game.Tap(at);
        game.Frames(1);
        game.Tap(at);
    }
};

TEST_F(Protocol, TheHintFreezesTheBarUntilContinue) {
    GoToRound(1, 3);
    EXPECT_TRUE(player.Reads("Round  3  of  4"));
    // This is longer than the longest round of level 1, 35 seconds, so a bar that ran under the
    // hint would have filled by now.
    game.Wait(100);
    game.Tap({384, 612});
    game.Tap({5, 5});
    player.DismissHint();
    EXPECT_LT(Bar(), 1);
}

TEST_F(Protocol, EachRoundRunsWithTheLengthOfTheOneBefore) {
    const std::pair<int, std::vector<float>> cases[] = {
        {1, {35, 35, 30, 20}},     {22, {60}},
        {35, {60, 60, 50}},        {39, {35, 35, 30, 20, 20, 15, 10}},
        {47, {20, 20, 20, 15}},    {48, {25, 25, 20}},
        {49, {60, 60, 50, 40, 40}}};
    for (const auto& [level, lengths] : cases) {
        game.StartLevel(level);
        for (const float seconds : lengths) {
            player.DismissHint();
            // The length is measured before the board is played, because winning moves the game on
            // to the next round.
            EXPECT_NEAR(SecondsOfThisRun(), seconds, 0.1) << level << ", round " << CountRound;
            PlayBoard(player);
        }
    }
}

TEST_F(Protocol, StarsFollowTheTimeUsedInEveryAttemptSinceLaunch) {
    // Averages of about 25, 45, 85, and then 105, which is in no band.
    const std::pair<float, int> attempts[] = {{25, 5}, {20, 4}, {40, 3}, {20, 3}};
    // Time adds up over the attempts instead of starting afresh: 25, 25 + 20 = 45, 45 + 40 = 85,
    // 85 + 20 = 105.
    for (const auto& [percent, stars] : attempts) {
        SetBalance(0);
        game.StartLevel(6);
        for (int round = 1; round <= 3; ++round) {
            WinAt(percent);
        }
        game.Wait(1);
        EXPECT_EQ(std::ssize(player.See("star.png")), stars);
        EXPECT_EQ(Balance(), 20 * stars);
        // The first attempt's five stars stay stored although the later ones earn four and three.
        EXPECT_EQ(settings().getInteger("TotalStar6"), 5);
    }
}

TEST_F(Protocol, AWinStandsAgainstALaterTapAndALaterTimeUp) {
    OpenRound(1);
    // The place of the wrong answer is noted while the board is still open, for use after the win.
    const Point wrong =
        player.Choose(player.Labels(), [](auto& label) { return label.text == "7"; }).Center();
    player.WaitUntil([&] { return Bar() > 99.5F; });
    PlayBoard(player);
    game.Tap(wrong);
    // Half a percent of a 35 second round is under 0.2 seconds, so this second carries the game
    // past the moment when time would have run out.
    game.Wait(1);
    EXPECT_TRUE(player.Reads("Round  2  of  4"));
    EXPECT_EQ(CountOnStage(game, "btn_save_me.png"), 0);
    EXPECT_EQ(CountForStar[1], 100);
}

TEST_F(Protocol, ALevelCannotBeWonBehindTheTimeUpScreen) {
    OpenRound(29);
    player.WaitUntil([&] { return Bar() > 85; });
    PlayBoard(player);
    director().setTilt({0, 0});
    game.Wait(30);
    EXPECT_TRUE(player.Reads("Time Is Up! Try Again"));
    EXPECT_EQ(CountRound, 1);
}

TEST_F(Protocol, ATimeUpStopsTheOlderAndLongerRunsToo) {
    OpenRound(1, 4);
    WaitForGameOver();
    // The earlier rounds run for up to 35 seconds against 20 for this one. After 60 more, a run
    // left over from them would have ended too and played the sound again.
    game.Wait(60);
    EXPECT_EQ(std::ranges::count(game.recorder.Take().sounds, "loose.mp3"), 1);
    const Items items = game.Look();
    EXPECT_EQ(std::ranges::find(items, "timer.png", &Item::picture)->fill, 0);
}

TEST_F(Protocol, TheLoopPausesUnderTheHintUntilAnyOfItsButtons) {
    for (const int level : {7, 17, 24}) {
        GoToRound(level);
        EXPECT_THAT(game.recorder.Take().loops, IsEmpty());
        game.Tap({384, 612});
        // Take reports the loops that are running at the moment of the call, so one entry here
        // means that the tap alone, without a frame, set the loop going.
        EXPECT_EQ(game.recorder.Take().loops.size(), 1U);
        EXPECT_TRUE(player.SeesHint());
    }
}

TEST_F(Protocol, AContinueCostsItsPriceOnceOrElseOpensTheShop) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {kReplayOption, 10, "Round  2  of  4"},
        {kSkipOption, 90, "Round  3  of  4"},
        {kFinishOption, 250, "+50"}};
    for (const auto& [option, price, outcome] : cases) {
        Lose(1, 2);
        SetBalance(price - 1);
        player.PayTo(option);
        EXPECT_EQ(Balance(), price - 1);
        player.Press("btn_home.png");

        // Three times the price leaves enough for a second charge, so paying twice would show.
        // Replay goes from 30 to 20, and finish from 750 to 500 plus the bonus of 50.
        SetBalance(3 * price);
        DoubleTap(option);
        game.Wait(0.4F);
        EXPECT_EQ(Balance(), 2 * price + (option == kFinishOption ? 50 : 0));
        EXPECT_TRUE(player.Reads(outcome)) << option;
    }
}

TEST_F(Protocol, APaidOffScreenIsNotLeftStandingBehindTheHint) {
    Lose(44, 2);
    player.PayTo(kReplayOption);
    EXPECT_EQ(CountOnStage(game, "btn_save_me.png"), 0);
}

TEST_F(Protocol, RetryStartsTheLevelOverAndHomeCannotFollowIt) {
    Lose(1, 3);
    player.Press("btn_save_me.png");
    game.Tap({304, 458}); // Between two options, on the edge of the hidden retry button.
    game.Wait(1);
    player.Press("btn_close.png");
    player.Press("btn_retry.png");
    // If home still worked after retry, it would lead away from the level and round 1 would not
    // come up.
    game.Tap(player.Find("btn_home_1.png").Center());
    player.WaitUntil([&] { return player.SeesHint(); });
    EXPECT_TRUE(player.Reads("Round  1  of  4"));
}

TEST_F(Protocol, NextBuysOrStartsExactlyOneLevel) {
    // The order matters: the second pass relies on level 6 having been bought in the first, in the
    // same game.
    for (const bool alreadyBought : {false, true}) {
        game.StartLevel(5);
        ASSERT_TRUE(player.PlayLevel());
        SetBalance(1000);
        DoubleTap("btn_next_lvl.png");
        if (!alreadyBought) {
            EXPECT_TRUE(player.Reads("Unlock next level for 100 Plovix?"));
            EXPECT_TRUE(player.Reads("1000"));
            DoubleTap("btn_mini_shop_2_yes.png");
        }
        player.DismissHint();
        EXPECT_EQ(player.level, 6);
        EXPECT_EQ(Balance(), alreadyBought ? 1000 : 900);
        EXPECT_FALSE(settings().getBool("IsLevelUnlock7"));
    }
}

TEST_F(Protocol, TheUnlockQuestionShowsWhatWasJustBoughtOverIt) {
    game.StartLevel(1);
    ASSERT_TRUE(player.PlayLevel());
    // With nothing to pay with, a yes leads on to the shop, and closing that uncovers the question
    // again.
    SetBalance(0);
    for (const char* button :
         {"btn_next_lvl", "btn_mini_shop_2_yes", "btn_100_poins", "btn_home.png"}) {
        player.Press(button);
    }
    game.Wait(0.5F);
    EXPECT_TRUE(player.Reads("300"));
}

TEST_F(Protocol, ABoughtFinishStopsTheLevelUnderIt) {
    SetBalance(250);
    Lose(9, 1);
    player.PayTo(kFinishOption);
    // Empties the record, so that only sounds made after the purchase count.
    game.recorder.Take();
    game.Wait(5);
    EXPECT_THAT(game.recorder.Take().sounds, IsEmpty());
}

TEST_F(Protocol, TheLastLevelLeadsNowhereButStillShares) {
    game.StartLevel(50);
    ASSERT_TRUE(player.PlayLevel());
    game.recorder.Take();
    // This is level with the retry button but beside it. The exact list of host calls below shows
    // that the tap set off none.
    game.Tap({500, 350});
    player.Press("btn_share.png");
    game.Wait(5);
    EXPECT_THAT(game.recorder.Take().host, ElementsAre("OpenShareActivityWithScore"));
    EXPECT_EQ(player.Find("btn_retry.png").Center(), (Point{384, 350}));
}

} // namespace
} // namespace plovix
