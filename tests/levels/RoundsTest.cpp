// What each round of a level deals, and how a deal comes on, as a player sees and hears them.

#include "GameTest.h"

#include "engine/services/Log.h"

#include <set>

namespace plovix {
namespace {

/// What a player saw and heard at one frame or touch of a round.
struct Moment {
    std::uint64_t frame = 0;
    Items seen;
    Names heard;
};

/// A round, from the moment its hint is dismissed until something covers the board again.
struct Round {
    std::string hint;
    std::vector<Moment> moments{};
};

/// Plays a level through by its rules, and keeps what was seen and heard in each round.
std::vector<Round> PlayThrough(int level) {
    HeadlessGame game;
    Player player(game);
    std::vector<Round> rounds;
    game.StartLevel(level);
    player.WaitUntil([&] { return player.SeesHint(); });
    while (player.SeesHint()) {
        player.DismissHint();
        Round& round = rounds.emplace_back(Round{.hint = player.hint});
        const auto note = [&] {
            round.moments.push_back(
                {director().frameNumber(), player.See(), game.recorder.Take().sounds});
        };
        note();
        game.observer = [&](const auto& work) {
            work();
            note();
        };
        PlayBoard(player);
        player.WaitUntil([&] { return !player.IsPlaying(); });
        game.observer = [](const auto& work) { work(); };
        player.WaitUntil([&] { return player.SeesHint() || player.SeesCompleted(); });
    }
    return rounds;
}

std::string Joined(const auto& words) {
    std::string joined;
    for (const auto& word : words) {
        joined += (joined.empty() ? "" : " ") + word;
    }
    return joined;
}

/// The first text of the round that has these words in it.
std::string FirstText(const Round& round, std::string_view words) {
    for (const Moment& moment : round.moments) {
        for (const Item& item : moment.seen) {
            if (item.picture.empty() && Contains(item.text, words)) {
                return item.text;
            }
        }
    }
    return "";
}

/// The first grid of level 33 in the round, in the order of its places, without the picture on
/// top that it is to be matched with.
std::string FirstGrid(const Round& round) {
    for (const Moment& moment : round.moments) {
        Items grid;
        std::ranges::copy_if(moment.seen, std::back_inserter(grid), [](const Item& item) {
            return item.picture.starts_with("game_43_object");
        });
        if (!grid.empty()) {
            grid.erase(
                std::ranges::max_element(grid, {}, [](auto& item) { return item.Center().y; }));
            Names pictures;
            std::ranges::transform(grid, std::back_inserter(pictures), &Item::picture);
            return Joined(pictures);
        }
    }
    return "";
}

/// Which of level 36's sets of halves the round showed, by their numbers.
std::string HalvesSets(const Round& round) {
    std::set<std::string> sets;
    for (const Moment& moment : round.moments) {
        for (const Item& item : moment.seen) {
            if (item.picture.starts_with("game_45_")) {
                sets.insert(std::to_string(NumbersIn(item.picture).at(1)));
            }
        }
    }
    return Joined(sets);
}

/// How far apart the pictures of a stream were heard coming in.
std::string StreamPace(const Round& round) {
    std::set<std::string> gaps;
    std::optional<std::uint64_t> last;
    for (const Moment& moment : round.moments) {
        if (std::ranges::count(moment.heard, "g8_display_img_1.mp3") == 0) {
            continue;
        }
        if (last) {
            gaps.insert(format("%.1f", static_cast<double>(moment.frame - *last) / 60));
        }
        last = moment.frame;
    }
    return gaps.empty() ? "no stream heard" : "every " + Joined(gaps) + " s";
}

/// How bright level 48's buttons were when the round began, and when they faded after the first
/// vehicle was sorted.
std::string ButtonFade(const Round& round) {
    const auto brightness = [](const Moment& moment) {
        std::set<int> opacities;
        for (const Item& item : moment.seen) {
            if (item.picture.starts_with("game_58_btn")) {
                opacities.insert(item.opacity);
            }
        }
        // Covered up, or not all alike.
        return opacities.size() == 1 ? *opacities.begin() : -1;
    };
    const int first = brightness(round.moments.front());
    int lowest = first;
    for (const Moment& moment : round.moments) {
        if (const int now = brightness(moment); now >= 0) {
            lowest = std::min(lowest, now);
        }
    }
    const auto sorted = std::ranges::find_if(round.moments, [](const Moment& moment) {
        return std::ranges::any_of(moment.heard,
                                   [](auto& sound) { return sound.starts_with("g48"); });
    });
    const auto faded = std::find_if(sorted, round.moments.end(), [&](const Moment& moment) {
        const int now = brightness(moment);
        return now >= 0 && now != first;
    });
    if (faded == round.moments.end()) {
        return std::to_string(first);
    }
    return format("%d, then %d from %.1f s after the first sort", first, lowest,
                  static_cast<double>(faded->frame - sorted->frame) / 60);
}

struct Rounds {
    int level;
    std::string (*note)(const Round& round);
    /// What was noted in each round, in order.
    testing::Matcher<const Names&> noted;
};

void PrintTo(const Rounds& row, std::ostream* out) {
    *out << "level " << row.level;
}

class RoundTable : public testing::TestWithParam<Rounds> {};

TEST_P(RoundTable, GivesEachRoundItsOwnDeal) {
    Names noted;
    for (const Round& round : PlayThrough(GetParam().level)) {
        noted.push_back(GetParam().note(round));
    }
    EXPECT_THAT(noted, GetParam().noted);
}

/// No two rounds noted the same.
testing::Matcher<const Names&> AllDifferent() {
    return testing::ResultOf(
        "the different ones",
        [](const Names& names) { return std::set(names.begin(), names.end()); },
        testing::SizeIs(3));
}

/// Level 39's hint for the rounds after the first differs from its first in one capital.
const auto kLaterHint = HasSubstr(".Keep your finger");

INSTANTIATE_TEST_SUITE_P(
    Level, RoundTable,
    testing::Values(
        Rounds{8, StreamPace, ElementsAre("every 1.5 s", "every 1.0 s")},
        Rounds{9, StreamPace, ElementsAre("every 1.5 s", "every 1.3 s", "every 1.0 s")},
        Rounds{32, [](const Round& round) { return FirstText(round, "If "); },
               ElementsAre(HasSubstr("what time will be after"),
                           HasSubstr("minutes ago the time was"), HasSubstr("what was time"))},
        Rounds{33, FirstGrid, AllDifferent()},
        Rounds{35, [](const Round& round) { return FirstText(round, "years"); },
               ElementsAre(HasSubstr("twice as older"), HasSubstr("Alex and Andrew"),
                           HasSubstr("younger brother James"))},
        Rounds{36, HalvesSets, ElementsAre("1", "2", "3")},
        Rounds{39, [](const Round& round) { return round.hint; },
               ElementsAre(HasSubstr(".keep your finger"), kLaterHint, kLaterHint, kLaterHint,
                           kLaterHint, kLaterHint, kLaterHint)},
        Rounds{48, ButtonFade,
               ElementsAre("255", "255, then 50 from 10.0 s after the first sort", "50")}),
    [](const auto& info) { return std::to_string(info.param.level); });

/// Which pictures make up a level's deal.
struct Dealing {
    int level;
    testing::Matcher<const std::string&> dealt;
};

void PrintTo(const Dealing& row, std::ostream* out) {
    *out << "level " << row.level;
}

class DealComingOn : public testing::TestWithParam<Dealing> {};

TEST_P(DealComingOn, ShowsTheFirstAtOnceAndBringsALaterOneOnInItsRound) {
    HeadlessGame game;
    Player player(game);
    // Counted under a hint too, which covers the board.
    const auto onShow = [&] {
        return std::ranges::count_if(game.Look(), [&](const Item& item) {
            return item.opacity > 1 && item.box.width() > 1 &&
                   GetParam().dealt.Matches(item.picture);
        });
    };
    // By then every deal has come on whole.
    constexpr float kComingOn = 2;
    game.StartLevel(GetParam().level);
    player.WaitUntil([&] { return player.SeesHint(); });
    const auto underFirstHint = onShow();
    player.DismissHint();
    game.Wait(kComingOn);
    EXPECT_GT(onShow(), 0);
    EXPECT_EQ(underFirstHint, onShow()) << "the first deal is not all on show at once";

    PlayBoard(player);
    player.WaitUntil([&] { return player.SeesHint(); });
    EXPECT_EQ(onShow(), 0) << "the second deal is on show before its round is played";
    player.DismissHint();
    game.Wait(kComingOn);
    EXPECT_GT(onShow(), 0);
}

INSTANTIATE_TEST_SUITE_P(Level, DealComingOn,
                         testing::Values(Dealing{14, testing::StartsWith("game_20_face")},
                                         Dealing{19, testing::StartsWith("game_24_gear")},
                                         Dealing{47, testing::StartsWith("game_57_")},
                                         Dealing{48, testing::ContainsRegex("^game_58_[0-9]")},
                                         Dealing{50, testing::StartsWith("game_61_lego")}),
                         [](const auto& info) { return std::to_string(info.param.level); });

} // namespace
} // namespace plovix
