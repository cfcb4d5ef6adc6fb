#pragma once

#include "support/Campaign.h"

#include <gmock/gmock.h>

namespace engine {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

} // namespace engine

namespace plovix {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr Size kTablet{768, 1024};
inline constexpr Size kPhone{1080, 1920};
inline constexpr Size kTallPhone{1080, 2340};

inline int Balance() {
    return settings().getInteger("Plovix");
}

inline void SetBalance(int balance) {
    settings().setInteger("Plovix", balance);
}

/// How many of a picture are on the stage, covered up or not.
inline int CountOnStage(const HeadlessGame& game, std::string_view picture) {
    return static_cast<int>(std::ranges::count(game.Look(), picture, &Item::picture));
}

/// A game on its splash screen, and someone to play it.
class GameTest : public testing::Test {
protected:
    /// Wins the rounds before `round`, and stops at its hint.
    void GoToRound(int level, int round = 1) {
        game.StartLevel(level);
        for (int won = 1; won < round; ++won) {
            player.PlayRound();
        }
        player.WaitUntil([this] { return player.SeesHint(); });
    }

    /// As above, with the hint dismissed.
    void OpenRound(int level, int round = 1) {
        GoToRound(level, round);
        player.DismissHint();
    }

    void WaitForGameOver() {
        player.WaitUntil([this] { return player.SeesGameOver(); });
    }

    HeadlessGame game;
    Player player{game};
};

/// An empty scene on the stage.
class StageTest : public testing::Test {
protected:
    StageTest() { director().runWithScene(scene); }

    /// A callback that notes its name, and the frame in which it ran.
    auto Note(const std::string& name) {
        return [this, name](auto...) {
            notes.push_back(name + '@' + std::to_string(director().frameNumber()));
        };
    }

    HeadlessGame game;
    std::shared_ptr<Scene> scene = std::make_shared<Scene>();
    Node* node = scene->add<Node>();
    Names notes;
};

} // namespace plovix
