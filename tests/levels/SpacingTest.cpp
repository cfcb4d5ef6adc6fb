#include "GameTest.h"

#include "app/SharedState.h"

namespace plovix {
namespace {

/// The board of a level: the pictures whose names start like one of these, and these labels.
struct Board {
    int level;
    std::vector<std::string> pictures;
    std::vector<std::string> labels{};

    bool Has(const Item& item) const {
        if (item.picture.empty()) {
            return std::ranges::count(labels, item.text) > 0;
        }
        return std::ranges::any_of(
            pictures, [&](const std::string& start) { return item.picture.starts_with(start); });
    }
};

std::string Describe(const Item& item) {
    std::ostringstream out;
    out << (item.picture.empty() ? '"' + item.text + '"' : item.picture) << " [" << item.box.left
        << ", " << item.box.bottom << ", " << item.box.right << ", " << item.box.top << ']';
    return out.str();
}

void PrintTo(const Board& board, std::ostream* out) {
    *out << "level " << board.level;
}

/// Boxes that share more than an edge.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool Inside(const Rect& box, Size window) {
    return box.left >= 0 && box.bottom >= 0 && box.right <= window.width &&
           box.top <= window.height;
}

class Spacing : public testing::TestWithParam<Board> {};

// Where a board's pictures stand is the level's rule; how large they are is ours, and they must
// keep clear of each other and of the window's edges at every shape of screen, since a tap in a
// shared corner goes to whichever is asked first. What a level parks wholly outside is not seen.
TEST_P(Spacing, KeepsEveryRoundsPicturesApartAndInsideTheWindow) {
    const Board& board = GetParam();
    for (const Size size : {kTablet, kPhone, Size{1080, 2340}}) {
        SCOPED_TRACE(testing::Message() << size.width << 'x' << size.height);
        HeadlessGame game({.size = size});
        Player player(game);
        game.StartLevel(board.level);
        for (int round = 1; round <= NoOfRound[board.level]; ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round);
            player.DismissHint();
            player.Wait(0.5F);
            Items items = player.See();
            std::erase_if(items, [&](const Item& item) { return !board.Has(item); });
            ASSERT_FALSE(items.empty());
            for (auto one = items.begin(); one != items.end(); ++one) {
                EXPECT_TRUE(Inside(one->box, size)) << Describe(*one);
                for (auto other = std::next(one); other != items.end(); ++other) {
                    EXPECT_FALSE(Overlap(one->box, other->box))
                        << Describe(*one) << " and " << Describe(*other);
                }
            }
            PlayBoard(player);
            player.WaitUntil([&] { return !player.IsPlaying(); });
        }
        EXPECT_TRUE(player.SeesCompleted());
    }
}

INSTANTIATE_TEST_SUITE_P(Level, Spacing,
                         testing::Values(Board{34, {"game_27_cube"}},
                                         Board{46, {"game_56_"}, {"+"}}),
                         [](const auto& info) { return std::to_string(info.param.level); });

} // namespace
} // namespace plovix
