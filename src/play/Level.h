#pragma once

#include "play/ProgressHud.h"

namespace plovix {

class GameOver;

/// Marks the game-over or level-completed screen among a level's children.
inline constexpr int OverlayTag = 5000;

/// Where a level departs from the usual.
struct LevelTraits {
    /// When the hint of a later round comes up: in the frame after its deal, or in the same one.
    enum HintTiming { kNextFrame, kAtOnce };

    HintTiming hints = kNextFrame;
    /// A level without a countdown bar counts every round as having used this much of one.
    std::optional<float> untimed{};
    /// Where the level keeps the id of its looping effect.
    EffectId* loop = nullptr;
};

/// The protocol of all fifty levels: backdrop, countdown, hints, verdicts, stars and the end.
///
/// A level builds its board when it is constructed, deals in `StartRound`, hears touches while a
/// round is open, and calls `WinRound` or `LoseRound`. Of a win, a loss and a time-up the first
/// stands, and nothing more is judged until the next round is dealt.
class Level : public Screen {
public:
    template <class Self> static std::shared_ptr<Scene> createScene() {
        const auto level = std::make_shared<Self>();
        level->Begin();
        return sceneOf(level);
    }

    /// Ends the round as won: grades it, then deals the next round or completes the level.
    void NextRound(float elapsed = 0);
    /// Goes on after a lost round that the player has paid for.
    virtual void PaidContinue() { NextRound(); }
    /// Covers the level with the level-completed screen.
    void Complete();
    /// What the game-over screen says under its title.
    virtual std::string GameOverMessage() const;

    // For the hint popup.
    void ResumeLoop() const;
    void CloseHint();

protected:
    explicit Level(int number, LevelTraits traits = {});

    /// Deals round 1 and schedules its hint. Apart from the constructor because it calls down.
    void Begin();

    /// Deals the round in `CountRound`.
    virtual void StartRound() = 0;
    /// The instruction for the round that has just been dealt.
    virtual std::string Hint() const = 0;
    /// Whether an open round takes touches just now.
    virtual bool TakesTouches() const { return true; }
    /// Told when a hint comes up and when it goes, for what pausing does not reach.
    virtual void OnHint(bool /*shown*/) {}

    /// Wins the round and runs `NextRound` at once.
    void WinRound();
    /// Wins the round now and runs `NextRound` after `wait` seconds, while the bar goes on.
    void WinRound(float wait);
    /// Loses the round. Answers with the game-over screen, or null if the round was not open.
    GameOver* LoseRound();
    /// Wins or loses the round, at once.
    void JudgeRound(bool won);
    /// Whether the round has been dealt and has no verdict yet.
    bool IsRoundOpen() const { return phase == Phase::Dealt || phase == Phase::Playing; }
    bool IsCompleted() const { return phase == Phase::Completed; }

    void UpdateStarGrade();
    /// Starts the looping effect anew, unless the level has ended.
    void StartLoop(const std::string& sound);
    /// For a round that first shows what is to be remembered: the bar is hidden until it starts
    /// afresh.
    void HideCountdown();
    void StartCountdown();

    /// The row of a table that belongs to the running round. The last row serves all later rounds.
    template <class Rows> static const auto& ForRound(const Rows& rows) {
        return rows[std::min<std::size_t>(CountRound, std::size(rows)) - 1];
    }

    /// Null in an untimed level.
    ProgressHud* progress = nullptr;

private:
    enum class Phase { Dealt, Playing, Won, Lost, Completed };

    bool keepsTouch(Point at) const final;
    void ScheduleHint(float wait);
    void CreateHint(std::string text);
    void SetPaused(bool paused);
    void Decide(Phase verdict);
    bool TimeUp();

    const int number;
    const LevelTraits traits;
    Phase phase = Phase::Dealt;
};

} // namespace plovix
