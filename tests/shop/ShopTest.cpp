/*
 * Checks the shop from purchase to credit, its behaviour while it opens and closes, the music
 * around an ad, and the layout of its shelf. Purchases go through the sandbox store, which ends
 * them as purchasesEndIn says, and the tests read the result from the balance and the recorder.
 * The fixture reaches the shop by losing a round, while the layout test builds a game of its own
 * for each window size.
 */
#include "GameTest.h"

#include "shop/Packs.h"

namespace plovix {
namespace {

using enum SandboxStore::Outcome;

/// The shop, opened over a game-over screen whose paid continues are showing.
class Shop : public GameTest {
protected:
    Shop() {
        game.StartLevel(1);
        player.PlayRound(Player::Intent::Blunder);
        player.Press("btn_save_me.png");
        player.Press("btn_mini_shop_4.png");
        // Drops what was recorded on the way here, so that the host calls a test sees are its own.
        game.recorder.Take();
    }
};

TEST_F(Shop, CreditsOnlyAPurchaseThatSucceeds) {
    const std::tuple<const char*, SandboxStore::Outcome, int> cases[] = {
        {"btn_50_points", Success, 100},
        {"btn_100_poins", Success, 300},
        {"btn_500_points", Success, 1000},
        {"btn_500_points", Failure, 0},
        {"btn_500_points", Cancel, 0}};
    for (const auto& [pack, outcome, credit] : cases) {
        SetBalance(0);
        game.purchasesEndIn = outcome;
        player.Press(pack);
        EXPECT_EQ(Balance(), credit) << pack;
        EXPECT_THAT(game.recorder.Take().host,
                    ElementsAre("ShowLoadingScreen", "DismissLoadingScreen"));
    }
    // A success for a product that is not on sale must credit nothing. The balance is still 0 from
    // the last case.
    game.standIns.store.Settle({"other", "some.other.id"}, Success);
    game.Frames(1);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(Shop, SwallowsTouchesAndIsDeafWhileItCloses) {
    // One number rules out both mistakes: a continue bought through the shop would lower it, and a
    // pack bought during closing would raise it.
    SetBalance(1000);
    game.Tap({384, 390}); // Where the dearest continue lies hidden.
    player.Press("btn_home.png");
    game.Tap(player.Find("btn_100_poins").Center());
    game.Wait(0.2F);
    EXPECT_EQ(Balance(), 1000);
    EXPECT_FALSE(player.Sees("bg_shop.png"));
}

TEST_F(Shop, AnOutcomeThatFindsItGoneWaitsForTheNextShop) {
    // A raw tap runs no frame, so the level replaces the shop before the outcome is credited. The
    // 100 for this pack arrives only when a shop opens again, taking the balance from 100 to 200.
    game.Tap(player.Find("btn_50_points").Center());
    game.StartLevel(1);
    player.PlayRound(Player::Intent::Blunder);
    EXPECT_EQ(Balance(), 100);
    player.Press("btn_shop.png");
    EXPECT_EQ(Balance(), 200);
}

TEST_F(Shop, SilencesTheMusicUnderAnAdAndRespectsTheSoundSwitch) {
    // The Point serves as a pair: x is the volume during the ad, y the volume after it.
    const auto volumesAroundAnAd = [&] {
        game.standIns.ads.listener()->onAdWillPresent("gameover");
        const float during = game.recorder.musicVolume;
        game.standIns.ads.listener()->onAdDidDismiss("gameover");
        return Point{during, game.recorder.musicVolume};
    };
    EXPECT_EQ(volumesAroundAnAd(), (Point{0, 1}));
    for (const char* button :
         {"btn_home.png", "btn_close.png", "btn_music_on.png", "btn_shop.png"}) {
        player.Press(button);
    }
    // With the music switched off, the end of an ad must not turn it up again.
    EXPECT_EQ(volumesAroundAnAd(), (Point{0, 0}));
}

TEST(ShopFront, HoldsThePacksOnItsShelfInEveryPortraitWindow) {
    for (const Size size : {kTablet, kPhone, kTallPhone}) {
        SCOPED_TRACE(testing::Message() << size.width << 'x' << size.height);
        HeadlessGame game({.size = size});
        Player player(game);
        // The game starts on the splash screen, and these 270 frames bring it to the one with the
        // shop button.
        game.Wait(4.5F);
        player.Press("default_btn_shop.png");
        const Rect shelf = player.Find("shop_shelf.png").box;
        for (const Pack& pack : kPacks) {
            const Rect box = player.Find(pack.picture).box;
            // A pack stands on the shelf if its lower edge is within three units of the shelf's
            // top.
            EXPECT_NEAR(box.bottom, shelf.top, 3) << pack.picture;
            EXPECT_GT(box.left, shelf.left) << pack.picture;
            EXPECT_LT(box.right, shelf.right) << pack.picture;
        }
    }
}

} // namespace
} // namespace plovix
