/*
 * Plays the whole campaign while keeping separate books from the rewards on screen, then opens a
 * second game on the same data folder and compares its balance, stars and locks with those books.
 * The first game sits in a block of its own so that it is gone before the second one reads the
 * folder.
 */
#include "GameTest.h"

namespace plovix {
namespace {

TEST(Campaign, ANewPlayerEarnsTheWayThroughAllFiftyLevelsAndFindsItAllSaved) {
    const TempFolder data;
    // The books, kept from what the completed screens show.
    int balance = 100;
    // Slot 0 stays empty, so a level is its own index.
    std::array<int, 51> bestStars{};
    {
        HeadlessGame game({.seed = 7, .dataFolder = data.Path()});
        Player player(game);
        game.observer = [&](const auto& work) {
            work();
            const Heard heard = game.recorder.Take();
            EXPECT_EQ(std::ranges::count(heard.host, "ShowLoadingScreen"), 0) << "a purchase";
            if (std::ranges::count(heard.sounds, "win.mp3") > 0) {
                const int reward = std::stoi(player.Texts().back());
                // Levels 1 to 5 pay 10 a star, 6 to 10 pay 20, and 46 to 50 pay 100. A reward of
                // 60 on level 7 is therefore 3 stars.
                const int perStar = 10 * ((player.level + 4) / 5);
                // Each reward adds to the balance, but a level won again counts only its best
                // stars.
                bestStars[player.level] = std::max(bestStars[player.level], reward / perStar);
                balance += reward;
            }
        };
        GoToLevelSelect(player);
        PlayCampaign(player);
        EXPECT_TRUE(player.Reads("Level - 50"));
        EXPECT_TRUE(player.Reads("You have a genius plovix!"));
    }

    HeadlessGame game({.dataFolder = data.Path()});
    Player player(game);
    GoToLevelSelect(player);
    constexpr int kPriceOfEverything = 13750;
    const int stars = std::accumulate(bestStars.begin(), bestStars.end(), 0);
    EXPECT_GE(stars, 150);
    EXPECT_TRUE(player.Reads(std::to_string(balance - kPriceOfEverything)));
    EXPECT_TRUE(player.Reads(std::to_string(stars) + "/250"));
    EXPECT_EQ(CountOnStage(game, "option_level_lock.png"), 0);
    for (int level = 1; level <= 50; ++level) {
        EXPECT_EQ(settings().getInteger("TotalStar" + std::to_string(level)), bestStars[level])
            << level;
    }
}

} // namespace
} // namespace plovix
