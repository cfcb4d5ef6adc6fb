// The rules of single levels that winning and losing them does not reach.

#include "GameTest.h"

#include "app/SharedState.h"
#include "host/desktop/KeyTilt.h"
#include "support/Reasoning.h"

#include <deque>
#include <set>

namespace plovix {
namespace {

// The helpers act through the positions of pictures on the screen, as a finger would, so they need
// the keypad or the target to be showing.
class Rules : public GameTest {
protected:
    void Keys(const std::vector<int>& keys) {
        for (const int key : keys) {
            game.Tap(player.Find("game_7_btn_" + std::to_string(key) + ".png").Center());
        }
    }

    // Key 11 is the zero, so 305 is typed as keys 3, 11 and 5. The number must not be negative, as
    // a minus sign has no key.
    void Type(int number) {
        for (const char digit : std::to_string(number)) {
            Keys({digit == '0' ? 11 : digit - '0'});
        }
    }

    // One tap a frame, at 60 frames a second, so the frame count also sets how long the hammering
    // lasts.
    void Hammer(Point at, int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Tap(at);
            game.Frames(1);
        }
    }
};

TEST_F(Rules, Level3TakesOneAnswerToAStatement) {
    OpenRound(3);
    // A right "false" leaves the statement up for half a second.
    const auto shown = [&] { return player.TextWith("It's"); };
    // Keeps answering "true" while the statement has " not " in it, until one comes up for which
    // "false" is right.
    while (Contains(shown(), " not ")) {
        player.Tap(player.Find("game_4_btn_true"));
        game.Wait(0.5F);
    }
    const int score = NumbersIn(player.TextWith("/")).at(0);
    // 28 frames are about 0.47 s, so these taps and the one on "true" after them all fall while
    // the answered statement is still up. Together they may add a single point.
    Hammer(player.Find("game_4_btn_false").Center(), 28);
    game.Tap(player.Find("game_4_btn_true").Center());
    EXPECT_EQ(NumbersIn(player.TextWith("/")).at(0), score + 1);
}

TEST_F(Rules, Level6TypesTwoDigitsAndAllowsTenEitherWay) {
    OpenRound(6);
    game.recorder.Take();
    // The third digit must be ignored in silence: the display stays at "05", and the sounds below
    // have no entry for key 7.
    Keys({11, 5, 7});
    EXPECT_TRUE(player.Reads("05"));
    // Key 10 clears what was typed and brings the prompt back.
    Keys({10});
    EXPECT_TRUE(player.Reads("How Much? %"));
    EXPECT_THAT(game.recorder.Take().sounds,
                ElementsAre("g6_tap_11.mp3", "g6_tap_5.mp3", "g6_tap_10.mp3"));

    // Lives outside the loop because the last round's value is needed for the check after it.
    int fill = 0;
    // The losing miss comes last, since no further round follows it. With a fill of 60, the
    // answers 70 and 50 are accepted and 49 is not.
    for (const int miss : {10, -10, -11}) {
        fill = static_cast<int>(player.Find("game_7_sea_full").fill.value_or(0));
        Type(fill + miss);
        // Key 12 hands in the answer.
        Keys({12});
        if (miss != -11) {
            player.DismissHint();
        }
    }
    EXPECT_THAT(NumbersIn(player.TextWith("You wrote")), ElementsAre(fill - 11, fill));
}

TEST_F(Rules, ARocketStopScoresOnce) {
    for (const auto& [level, tally] : {std::pair{7, "Score"}, std::pair{24, "Total"}}) {
        OpenRound(level);
        // Seven taps on seven frames in a row, of which only the first may score, so the tally
        // must read 5.
        Hammer({100, 100}, 7);
        EXPECT_EQ(NumbersIn(player.TextWith(tally)).at(0), 5);
    }
}

TEST(Level9, NeverCountsTheFirstShowingAsTheSecond) {
    // What is shown depends on the seed, so one game would prove little. In each of them a mistake
    // in round 2 must lose, whatever round 1 has shown.
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        HeadlessGame game({.seed = seed});
        Player player(game);
        game.StartLevel(9);
        player.PlayRound();
        player.PlayRound(Player::Intent::Blunder);
        EXPECT_TRUE(player.SeesGameOver()) << seed;
    }
}

TEST_F(Rules, Level9ShowsTheFirstPictureInFullAfterAPaidContinue) {
    OpenRound(9);
    // Loses round 1 at once, so that there is something to pay for.
    game.Tap({384, 430});
    player.PayTo(kSkipOption);
    player.DismissHint();
    game.recorder.Take();
    // Just short of the 1.3 s between the pictures of round 2, the round that the skip leads to. A
    // sound within this time would mean that the first picture was cut short.
    game.Wait(1.2F);
    EXPECT_THAT(game.recorder.Take().sounds, IsEmpty());
}

TEST_F(Rules, Level14CountsAFaceOnceEvenIfItIsCaughtPoppingUp) {
    OpenRound(14, 2);
    player.WaitUntil([&] { return player.Sees("game_20_face_1"); });
    // Starts on the first frame on which the face is seen, while it is still growing. The repeated
    // taps must not decide the round.
    Hammer(player.Find("game_20_face_1").Center(), 20);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(Rules, Level14TurnsItsFacesOnceMoreForEveryReplayOfRound3) {
    // The loop below pays for three replays, so the balance is raised beforehand.
    SetBalance(1000);
    GoToRound(14, 3);
    const auto degreesPerSecond = [&] {
        const float before = player.Find("game_20_face_2").rotation;
        game.Frames(6);
        // Six frames are a tenth of a second, hence the factor of 10. Adding 360 before taking the
        // remainder carries the reading past a full turn: from 355 to 2.2 degrees gives 7.2, and
        // so 72 a second.
        return std::fmod(player.Find("game_20_face_2").rotation - before + 360, 360.0F) * 10;
    };
    // Each replay adds 72 degrees a second, which is one more full turn in five seconds.
    for (const float turning : {72.0F, 144.0F, 216.0F}) {
        player.DismissHint();
        game.Wait(3);
        EXPECT_NEAR(degreesPerSecond(), turning, 1);
        // This is a wrong face, tapped on purpose to reach the paid replay.
        player.Tap(player.Find("game_20_face_2"));
        player.PayTo(kReplayOption);
    }
}

TEST_F(Rules, Level12IgnoresShortSwipesAndRecoversFromACancelledOne) {
    OpenRound(12);
    // A swipe of 20 units is too short to move a bar.
    player.Drag({384, 940}, {404, 940});
    game.Wait(0.4F);
    game.Touch(TouchPhase::Began, {384, 940});
    // A cancelled touch brings no position. If the bar stayed held after it, the swipes that
    // PlayBoard makes next would go wrong.
    game.Touch(TouchPhase::Cancelled, {});
    PlayBoard(player);
    EXPECT_TRUE(player.Reads("Round  2  of  2"));
}

TEST_F(Rules, Level12LetsGoOfABarHeldThroughATimeUpAndAPaidReplay) {
    OpenRound(12, 2);
    const Point bar = player.Find("game_16_cube").Center();
    // The finger stays down until after the time is up, so the touch outlives the round in which
    // it began.
    game.Touch(TouchPhase::Began, bar);
    WaitForGameOver();
    game.recorder.Take();
    // 100 units to the left would be a full swipe in play; here the round is already lost.
    game.Touch(TouchPhase::Ended, bar - Point{100, 0});
    EXPECT_THAT(game.recorder.Take().sounds, IsEmpty()) << "a swipe under the game-over screen";
    player.PayTo(kReplayOption);
    player.DismissHint();
    // A bar still thought to be held would spoil this replay, so winning it is the second half of
    // the test.
    PlayBoard(player);
    player.WaitUntil([&] { return !player.IsPlaying(); });
    EXPECT_TRUE(player.SeesCompleted());
}

TEST_F(Rules, Level17JudgesWhatTheDisplayShows) {
    do {
        OpenRound(17);
    } while (NumbersIn(player.hint).at(1) <= 50);
    // If the hint's numbers start with 4 and 70, this is a display of 5 and 99. A stop there must
    // still win, so the hint for the next round appears.
    const std::vector lastHundredth{NumbersIn(player.hint).at(0) + 1, 99};
    player.WaitUntil([&] { return NumbersIn(player.TextWith(":")) == lastHundredth; });
    player.Tap(player.Find("game_22_btn_stop"));
    EXPECT_TRUE(player.SeesHint());
}

/// Watches level 20 for a minute.
void ExpectFairFlight(std::uint32_t seed, Size size) {
    HeadlessGame game({.seed = seed, .size = size});
    Player player(game);
    game.StartLevel(20);
    player.DismissHint();
    // Used as an index into the cubes that See returns, so their order has to be red, blue and
    // then the third, and stay so from frame to frame.
    const int target = Contains(player.hint, "red") ? 0 : Contains(player.hint, "blue") ? 1 : 2;

    // What is remembered from the frame before, for one cube and one side of the window. A hit
    // shows only as a change of direction between two frames.
    struct Wall {
        float distance = 0;
        bool nearing = false;
        int lastHit = 0;
    };
    std::array<std::array<Wall, 4>, 3> walls{};
    // Goes up for each bounce of the target that is seen and down for each sound that is heard, so
    // it stays near zero if the two match.
    int unheardBounces = 0;
    game.recorder.Take();
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const Items cubes = player.See("game_25_cube");
        ASSERT_EQ(cubes.size(), 3U);
        for (int cube = 0; cube < 3; ++cube) {
            const Point at = cubes[cube].Center();
            // The sides in order: bottom, left, right, top.
            const std::array distances{at.y, at.x, size.width - at.x, size.height - at.y};
            for (int side = 0; side < 4; ++side) {
                Wall& wall = walls[cube][side];
                const bool nearing = distances[side] < wall.distance;
                // A cube that was coming closer and no longer is has turned. It counts as a hit
                // only within 90 units of the wall; a turn farther out has another cause.
                if (wall.nearing && !nearing && wall.distance < player.At({0, 90}).y) {
                    wall.lastHit = frame;
                    // Only the target's bounces are expected to sound; the other two cubes must be
                    // silent, or the balance would drift.
                    unheardBounces += cube == target ? 1 : 0;
                }
                wall = {distances[side], nearing, wall.lastHit};
                ASSERT_GT(wall.distance, player.At({0, 30}).y) << "a cube is inside a wall";
                // Ten seconds at 60 frames each. As lastHit starts at 0, the first hit must come
                // within that time too.
                ASSERT_LT(frame - wall.lastHit, 10 * 60) << "a wall is no longer being hit";
            }
        }
        game.Frames(1);
        unheardBounces -= static_cast<int>(game.recorder.Take().sounds.size());
        // A knock is heard a frame before its turn is seen, and a corner has two.
        ASSERT_LE(std::abs(unheardBounces), 2) << "one bounce is not one contact";
    }
}

TEST(Level20, IsFair) {
    for (const Size size : {kTablet, kPhone}) {
        for (std::uint32_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", width " << size.width);
            ExpectFairFlight(seed, size);
        }
    }
}

TEST_F(Rules, Level21KeepsItsColourThroughASkip) {
    OpenRound(21);
    // Lost by time rather than by a tap; the skip must then carry the colour of round 1 into round
    // 2.
    WaitForGameOver();
    player.PayTo(kSkipOption);
    EXPECT_TRUE(player.Reads("Round  2  of  3"));
    EXPECT_THAT(player.TextWith("Tap on"), HasSubstr("green"));
}

TEST_F(Rules, Level27UsesEveryCellOnceAndThenGoesOn) {
    // Ninety replays are paid for below.
    SetBalance(1000);
    OpenRound(27, 2);
    std::set<std::pair<float, float>> answers;
    for (int replay = 0; replay < 90; ++replay) {
        const Items triangles = player.See("game_35_obj");
        const auto isOdd = [](const Item& item) {
            // The odd triangle may be smaller or larger than the rest, so both ends of the range
            // are tried.
            return item.box.width() < 35 || item.box.width() > 70;
        };
        const Point odd = player.Choose(triangles, isOdd).Center();
        // The insertion fails if this cell was already used, which is allowed only from replay 83
        // on: replays 0 to 82 must give 83 different cells. Rounding keeps tiny differences in
        // position from passing for a new cell.
        EXPECT_TRUE(answers.emplace(std::round(odd.x), std::round(odd.y)).second || replay >= 83);
        // A wrong triangle, so that the same round can be paid for and dealt again.
        player.Tap(player.Choose(triangles, std::not_fn(isOdd)));
        player.PayTo(kReplayOption);
        player.DismissHint();
    }
}

TEST_F(Rules, Level28FiresNoNeedleOnceTheRoundIsDecided) {
    OpenRound(28);
    PlayBoard(player);
    game.recorder.Take();
    // The board is played out, but the round has not yet given way to the next hint. Taps in this
    // gap must add no sound to the balloon's.
    while (player.IsPlaying()) {
        Hammer({600, 300}, 1);
    }
    EXPECT_THAT(game.recorder.Take().sounds, ElementsAre("g28_balloon_1.mp3"));
    EXPECT_TRUE(player.SeesHint());
}

TEST_F(Rules, Level29IsWonWithKeysByASlowHand) {
    KeyTilt tilt;
    game.StartLevel(29);
    for (int round = 1; round <= 5; ++round) {
        player.DismissHint();
        // It acts on what it saw a quarter of a second ago, and changes keys five times a second.
        std::deque<Point> seen(16, player.Find("game_37_cube").Center());
        Point keys;
        for (int frame = 0; player.IsPlaying(); ++frame) {
            // Taking one out for each one put in keeps 16 positions, so seen[0] is 15 frames old
            // and seen[1] is 14.
            seen.pop_front();
            seen.push_back(player.Find("game_37_cube").Center());
            if (frame % 12 == 0) {
                // Aims at where the cube is heading: its step over one frame, carried 80 frames
                // on. At 50 to the right of the centre and moving 1 a frame, it is expected at
                // 130, so the miss is -130 and the left key is pressed.
                const Point miss = kTablet.center() - (seen[1] + (seen[1] - seen[0]) * 80);
                const auto key = [](float way) {
                    // Within 90 units of the centre no key is pressed; beyond that a key is fully
                    // down, as keys have no in-between.
                    return std::abs(way) < 90 ? 0 : std::copysign(1.0F, way);
                };
                keys = {key(miss.x), key(miss.y)};
            }
            director().setTilt(tilt.Step(keys));
            game.Frames(1);
        }
    }
    EXPECT_TRUE(player.SeesCompleted());
}

TEST_F(Rules, Level32And42TakeOneAnswerToAQuestion) {
    OpenRound(32);
    const auto [hours, minutes] = reasoning::ClockTime(player.TextWith("If"));
    Type(hours);
    // The second box takes the minutes; without this tap they would be typed after the hours.
    player.Tap(player.See("game_42_cube").at(1));
    Type(minutes);
    // Only the first of these taps may count as an answer; the rest must not be judged against the
    // next question, which would lose the round.
    Hammer(player.Find("game_7_btn_12").Center(), 50);
    EXPECT_TRUE(player.IsPlaying());

    OpenRound(42);
    // The name of the picture tells which side is right.
    const bool left = Contains(player.Find("game_51_r").picture, "r1_1");
    Hammer(player.Find(left ? "game_51_btn_left" : "game_51_btn_right").Center(), 50);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(Rules, Level34JudgesALiftOnlyInTheRoundThatTheTouchBeganIn) {
    // Tries the lift at several frames around the change of round, since being off by a frame or
    // two could hide a mistake.
    for (int framesAfterWinning = 10; framesAfterWinning <= 15; ++framesAfterWinning) {
        OpenRound(34);
        game.Touch(TouchPhase::Began, {384, 400});
        for (const Item& tile : player.See("game_27_cube_13")) {
            // The finger slides over the green tiles without lifting, which wins the round while
            // the touch is still going on.
            game.Touch(TouchPhase::Moved, tile.Center());
            game.Frames(1);
        }
        game.Frames(framesAfterWinning);
        // Lifts where the touch began. As that touch belongs to the round already won, the new
        // round must not be lost by it.
        game.Touch(TouchPhase::Ended, {384, 400});
        player.DismissHint();
    }
    // The counterpart: a touch that both begins and ends here within the new round does lose it.
    game.Tap({384, 400});
    EXPECT_TRUE(player.SeesGameOver());
}

TEST_F(Rules, APaidContinueKeepsTheLostPicturesIn33And36And45And46) {
    const auto board = [&] {
        // Order does not matter but repeats do, so a board with one picture swapped for a second
        // copy of another is told apart.
        std::multiset<std::string> pictures;
        std::ranges::transform(player.See("game_"), std::inserter(pictures, pictures.end()),
                               &Item::picture);
        return pictures;
    };
    for (const int level : {33, 36, 45, 46}) {
        // Set anew for each level, so that no skip depends on what the one before it left.
        SetBalance(90);
        OpenRound(level);
        const auto lost = board();
        WaitForGameOver();
        player.PayTo(kSkipOption);
        player.DismissHint();
        // Leaves time for the new round's pictures to come on in full before they are compared.
        game.Wait(2);
        EXPECT_EQ(board(), lost) << level;
    }
}

TEST_F(Rules, Level39LosesABalloonThatIsLetGoTooSoon) {
    OpenRound(39);
    // Right after the round opens a tap has no effect. The same tap half a second later starts the
    // balloon and lets it go far too small, which loses.
    game.Tap({384, 480});
    EXPECT_TRUE(player.IsPlaying());
    game.Wait(0.5F);
    game.Tap({384, 480});
    EXPECT_TRUE(player.Reads("You have to obtain at least 80.00%"));
}

TEST_F(Rules, Level39StopsInflatingWhenATouchIsCancelled) {
    OpenRound(39);
    game.Wait(0.5F);
    game.Touch(TouchPhase::Began, {384, 480});
    game.Wait(0.5F);
    game.Touch(TouchPhase::Cancelled, {});
    // Compared exactly at the end, as even one more frame of growth would change it.
    const float width = player.Find("game_46_object_1").box.width();
    game.recorder.Take();
    // Long enough for a balloon that went on growing to reach the needle.
    game.Wait(5);
    EXPECT_THAT(game.recorder.Take().sounds, IsEmpty());
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.Find("game_46_object_1").box.width(), width);
}

TEST_F(Rules, Level40StartsARoundWithNoStarsOfTheLastOne) {
    OpenRound(40);
    game.Wait(5);
    player.Tap(player.Find("game_23_sphere_enter"));
    player.PayTo(kSkipOption);
    // Counted as soon as the skip is paid, with one star expected; any left over from the lost
    // round would raise the count.
    EXPECT_EQ(CountOnStage(game, "game_50_object.png"), 1);
}

TEST_F(Rules, Level48ForgetsAVehicleInFlightWhenTimeRunsOut) {
    OpenRound(48);
    // Late enough in the countdown that the vehicle tapped next is still flying when the time runs
    // out.
    game.Wait(24.5F);
    // The second number in the picture's name is the category, which is also the number of its
    // button: a name starting with game_58_3 belongs to button 3.
    const int category = NumbersIn(player.See("game_58_").front().picture).at(1);
    player.Tap(player.Find("game_58_btn_" + std::to_string(category)));
    WaitForGameOver();
    const auto vehicles = [&] {
        // Look also finds what the game-over screen covers. The buttons share the prefix of the
        // vehicles and are left out.
        return std::ranges::count_if(game.Look(), [](const Item& item) {
            return item.picture.starts_with("game_58_") && !Contains(item.picture, "btn");
        });
    };
    game.Wait(3);
    // The vehicle flew off, and nothing comes up under the game-over screen to be sorted or scored.
    EXPECT_EQ(vehicles(), 0);
    EXPECT_EQ(CountForStar[48], 0);
}

TEST_F(Rules, Level48FadesOnlyTheButtonsThatAreStillClearInRound3) {
    const auto opacities = [&] {
        std::vector<int> seen;
        // Read with Look, so that buttons faded to nothing are still listed, with an opacity of 0.
        for (const Item& item : game.Look()) {
            if (item.picture.starts_with("game_58_btn")) {
                seen.push_back(item.opacity);
            }
        }
        return seen;
    };
    const auto sortOne = [&] {
        // Waits for a vehicle to come up before it is sorted.
        game.Wait(1.1F);
        const int category = NumbersIn(player.See("game_58_").front().picture).at(1);
        player.Tap(player.Find("game_58_btn_" + std::to_string(category)));
        // The fade begins ten seconds after the first sort, so eleven are enough to see it.
        game.Wait(11);
    };
    // Reached by winning round 2, in which the buttons faded to 50. They start round 3 like that,
    // and a sort must not dim them further.
    OpenRound(48, 3);
    EXPECT_THAT(opacities(), ElementsAre(50, 50, 50, 50));
    sortOne();
    EXPECT_THAT(opacities(), ElementsAre(50, 50, 50, 50));

    // Lost in round 2 before a right answer, and skipped.
    SetBalance(90);
    GoToRound(48, 2);
    // A wrong first answer means that nothing was sorted in round 2, so its fade never began and
    // round 3 opens with clear buttons.
    player.PlayRound(Player::Intent::Blunder);
    player.PayTo(kSkipOption);
    player.WaitUntil([&] { return player.SeesHint(); });
    EXPECT_TRUE(player.Reads("Round  3  of  3"));
    player.DismissHint();
    EXPECT_THAT(opacities(), ElementsAre(255, 255, 255, 255));
    sortOne();
    // Buttons that enter round 3 clear fade out altogether there, not just to 50.
    EXPECT_THAT(opacities(), ElementsAre(0, 0, 0, 0));
}

} // namespace
} // namespace plovix
