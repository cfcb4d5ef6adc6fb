#pragma once

#include "support/HeadlessGame.h"

namespace plovix {

/// The screen is not what a player can go on from.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A pair of eyes and a finger. It sees only what is inside the window and not covered up.
class Player {
public:
    enum class Intent { Win, Blunder };
    using Test = std::function<bool(const Item&)>;

    explicit Player(HeadlessGame& game) : game(game) {}

    // Eyes

    Items See() const;
    /// The pictures whose names start like this.
    Items See(std::string_view picture) const;
    bool Sees(std::string_view picture) const { return !See(picture).empty(); }
    Item Find(std::string_view picture) const;
    Items Labels() const;
    Names Texts() const;
    bool Reads(std::string_view text) const;
    /// The first text that has these words in it.
    std::string TextWith(std::string_view words) const;
    /// What is written on a picture.
    std::string TextOn(const Item& picture) const;

    bool SeesHint() const { return Sees("btn_continue.png"); }
    bool SeesGameOver() const { return Sees("btn_save_me.png"); }
    bool SeesCompleted() const { return Reads("CONGRATS!"); }
    /// Whether the board is still uncovered.
    bool IsPlaying() const { return !Sees("bg_mini_shop.png"); }

    /// Where a point of the 768 by 1024 grid lies in this window.
    Point At(Point design) const;

    // Finger

    void Wait(float seconds) { game.Wait(seconds); }
    /// Looks every frame, and gives up after three minutes.
    void WaitUntil(const std::function<bool()>& done);
    /// Taps, and takes a moment before the next move.
    void Tap(const Item& item);
    /// Waits for a button to be there, and taps it.
    void Press(std::string_view picture);
    void Drag(Point from, Point to);

    /// The first right item, or when blundering the first wrong one.
    Item Choose(const Items& items, const Test& isRight) const;
    /// The right number, or when blundering one that is far from it.
    int Number(int right) const { return IsBlundering() ? right + 11 : right; }
    bool IsBlundering() const { return intent == Intent::Blunder; }

    // Whole moves

    /// Waits for the hint, reads it and presses Continue.
    void DismissHint();
    /// Plays a round from its hint until something covers the board again.
    void PlayRound(Intent roundIntent = Intent::Win);
    /// Plays rounds until the level ends. True if it was won.
    bool PlayLevel();
    /// On the game-over screen: buys one of the three ways to go on.
    void PayTo(std::string_view option);

    HeadlessGame& game;
    std::string hint;
    int level = 0;
    /// How long it stays on each hint, board and result before it goes on, in seconds: not at
    /// all, as a test plays, or a few, as a person does.
    float lingering = 0;

private:
    Intent intent = Intent::Win;
};

inline constexpr const char* kReplayOption = "btn_mini_shop_1.png";
inline constexpr const char* kSkipOption = "btn_mini_shop_2.png";
inline constexpr const char* kFinishOption = "btn_mini_shop_3.png";

/// Every whole number in a text, without signs.
std::vector<int> NumbersIn(std::string_view text);
bool Contains(std::string_view text, std::string_view words);

/// Plays the open round of a level by its rules.
void PlayBoard(Player& player);

} // namespace plovix
