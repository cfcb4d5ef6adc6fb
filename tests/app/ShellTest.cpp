/*
 * Tests what surrounds the levels: the first start, the main menu, the level select with its offer
 * and shop, and the loading screen. A Player presses pictures by name in a headless game, time is
 * passed by frames or seconds, and the results are read from the screen, the settings and the
 * recorder. Take hands over what was recorded since the last call, so some tests call it just to
 * clear the record before the step they examine.
 */
#include "GameTest.h"

#include "app/LoadingScreen.h"

namespace plovix {
namespace {

using MainMenu = GameTest;

class LevelSelect : public GameTest {
protected:
    LevelSelect() { GoToLevelSelect(player); }

    // Waits for the cards to settle, then gives the number in the picture name of the card within
    // 1 unit of x = 384, the middle, or 0 if there is none. The lock shares the prefix but has no
    // number to read, so it is passed over.
    int MiddleCard() {
        game.Wait(0.7F);
        for (const Item& card : player.See("option_level_")) {
            if (std::abs(card.Center().x - 384) < 1 && card.picture != "option_level_lock.png") {
                return NumbersIn(card.picture).at(0);
            }
        }
        return 0;
    }
};

TEST(StartUp, GivesANewPlayer100AndLeavesAReturningOneAlone) {
    const TempFolder data;
    {
        HeadlessGame game({.dataFolder = data.Path()});
        EXPECT_EQ(Balance(), 100);
        // Zero is the telling balance: a start that took it for a new player's would show 100
        // again.
        SetBalance(0);
        game.Frames(1);
    }
    const HeadlessGame game({.dataFolder = data.Path()});
    EXPECT_EQ(Balance(), 0);
}

TEST(StartUp, AReturningPlayerWhoseBalanceIsMissingHasNone) {
    const TempFolder data;
    {
        // The store is written without a game, which leaves a FirstTime mark but no balance beside
        // it.
        Settings store(data.Path());
        store.setBool("FirstTime", true);
        store.commit();
    }
    // The second launch reads whatever the first one saved, so the gift must not turn up late
    // either.
    for (int launch = 1; launch <= 2; ++launch) {
        const HeadlessGame game({.dataFolder = data.Path()});
        EXPECT_EQ(Balance(), 0) << "launch " << launch;
    }
}

TEST_F(MainMenu, FollowsTheSplashAndStartsTheMusicOnlyOnce) {
    // The menu comes with frame 120 exactly; up to 119 the host hears nothing.
    game.Frames(119);
    EXPECT_THAT(game.recorder.Take().host, IsEmpty());
    game.Frames(1);
    const Heard heard = game.recorder.Take();
    EXPECT_THAT(heard.host, ElementsAre("hideNativeBannerAd", "LoadHouseAd", "moveBannerAdAtTop"));
    EXPECT_THAT(heard.sounds, ElementsAre("bg.mp3"));

    GoToLevelSelect(player);
    player.Press("btn_opt_home.png");
    game.Wait(1);
    EXPECT_TRUE(player.Sees("title.png"));
    // Two clicks and no second bg.mp3: the music is not started again on the way back.
    EXPECT_THAT(game.recorder.Take().sounds, ElementsAre("btn_click.mp3", "btn_click.mp3"));
}

TEST(MainMenuRow, FitsSideBySideInEveryPortraitWindow) {
    for (const Size size : {kTablet, kPhone, kTallPhone}) {
        SCOPED_TRACE(testing::Message() << size.width << 'x' << size.height);
        HeadlessGame game({.size = size});
        const Player player(game);
        game.Wait(4.5F);
        Items row = player.See("default_btn_");
        // The play button shares the prefix but does not belong to the row.
        std::erase_if(row,
                      [](const Item& button) { return button.picture == "default_btn_play.png"; });
        ASSERT_EQ(row.size(), 4U);
        // Sorted by left edge, each button needs comparing only with the one before it.
        std::ranges::sort(row, {}, [](const Item& button) { return button.box.left; });
        EXPECT_GE(row.front().box.left, 0);
        EXPECT_LE(row.back().box.right, size.width);
        for (std::size_t i = 1; i < row.size(); ++i) {
            EXPECT_LT(row[i - 1].box.right, row[i].box.left) << row[i].picture;
        }
    }
}

TEST_F(MainMenu, RowButtonsAnswerOnceTheyHaveArrived) {
    std::string prompt;
    game.standIns.rating.onShow = [&](const RatingTexts& texts) { prompt = texts.rateButton; };
    // At this point the button can be found but is still arriving, so the tap must do nothing. The
    // record is cleared first, so that an empty one speaks for the tap alone.
    game.Wait(3.2F);
    game.recorder.Take();
    player.Tap(player.Find("default_btn_more.png"));
    EXPECT_THAT(game.recorder.Take().host, IsEmpty());

    game.Wait(1);
    player.Press("default_btn_more.png");
    player.Press("default_btn_rate.png");
    EXPECT_THAT(game.recorder.Take().host, ElementsAre("OpenURL"));
    EXPECT_EQ(prompt, "Rate it Now");

    player.Press("default_btn_music_on.png");
    EXPECT_EQ(game.recorder.musicVolume + game.recorder.effectsVolume, 0);
    player.Press("default_btn_music_off.png");
    EXPECT_EQ(game.recorder.musicVolume + game.recorder.effectsVolume, 2);
}

TEST_F(LevelSelect, SwipesByOneCardAndPagesByFour) {
    const auto swipe = [&](float pixels) {
        player.Drag({384, 512}, {384 + pixels, 512});
        return MiddleCard();
    };
    const auto page = [&](const char* button) {
        player.Tap(player.Find(button));
        return MiddleCard();
    };
    // There is nothing before card 1, so a swipe back stays there. A swipe of 80 moves on by a
    // card, while 79 falls back.
    EXPECT_EQ(swipe(200), 1);
    EXPECT_EQ(swipe(-80), 2);
    EXPECT_EQ(swipe(-79), 2);
    EXPECT_EQ(page("btn_next"), 6);
    EXPECT_EQ(page("btn_back"), 2);
    // Four back from card 2 would pass the start, so the page stops at 1.
    EXPECT_EQ(page("btn_back"), 1);
    // From 49 only one card is left, so the page ends at 50 and a further press stays there.
    for (const int card : {5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 50, 50}) {
        EXPECT_EQ(page("btn_next"), card);
    }
    EXPECT_EQ(swipe(-200), 50);

    // A drag of 10 is a swipe and opens no offer; one of 9 still counts as a press on the card.
    player.Drag({384, 512}, {394, 512});
    EXPECT_FALSE(player.Sees("btn_mini_shop_2_yes"));
    game.Wait(0.2F);
    player.Drag({384, 512}, {393, 512});
    EXPECT_TRUE(player.Reads("Unlock this level for 500 Plovix?"));
}

TEST_F(LevelSelect, AHastySecondPressDoesNotKnockItOffItsCard) {
    const Point next = player.Find("btn_next").Center();
    // The second press comes while the cards are still sliding. The page must end on 1 + 4 = 5,
    // not between two cards or on 9.
    game.Tap(next);
    game.Wait(0.25F);
    player.Drag(next, next + Point{1, 0});
    EXPECT_EQ(MiddleCard(), 5);
}

TEST_F(LevelSelect, SellsALevelOnceAndStartsItThroughTheLoadingScreen) {
    SetBalance(50);
    player.Press("option_level_1.png");
    player.Press("btn_mini_shop_2_no.png");
    EXPECT_EQ(Balance(), 50);
    player.Press("option_level_1.png");
    game.recorder.Take();
    player.Press("btn_mini_shop_2_yes.png");
    // Another tap follows at once. The level costs 50 and the balance was 50, so 0 shows a single
    // charge.
    game.Tap({384, 110});
    EXPECT_EQ(Balance(), 0);
    EXPECT_TRUE(settings().getBool("IsLevelUnlock1"));

    game.Wait(3.2F);
    EXPECT_TRUE(player.Reads("Loading.."));
    game.Wait(0.8F);
    EXPECT_TRUE(player.Reads("Find number 1."));
    EXPECT_THAT(game.recorder.Take().host,
                ElementsAre("moveNativeBannerAdAtTop", "hideNativeBannerAd"));
}

TEST_F(LevelSelect, SendsAPlayerWhoIsShortToTheShopAndBack) {
    // One short of the price of 50. The pack adds 100 to make 149, and the offer, still open after
    // the shop, then takes 50 and leaves 99.
    SetBalance(49);
    player.Press("option_level_1.png");
    player.Press("btn_mini_shop_2_yes.png");
    EXPECT_FALSE(settings().getBool("IsLevelUnlock1"));
    player.Press("btn_50_points.png");
    player.Press("btn_home.png");
    game.Wait(0.3F);
    EXPECT_TRUE(player.Reads("149"));
    player.Press("btn_mini_shop_2_yes.png");
    EXPECT_EQ(Balance(), 99);
}

TEST_F(GameTest, TheLoadingScreenStaysForALevelThatDoesNotExist) {
    // Set directly, one past the last card. The wait of 10 seconds is well beyond the 4 in which
    // level 1 appears above.
    WhichLevelNo = 51;
    director().replaceScene(LoadingScreen::createScene());
    game.Wait(10);
    EXPECT_TRUE(player.Reads("Loading.."));
}

} // namespace
} // namespace plovix
