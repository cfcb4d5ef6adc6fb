#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 10: keep an eye on the phone whose screen was lit while all three are shuffled.
class Level10 : public Level {
public:
    Level10();

private:
    void StartRound() override;
    std::string Hint() const override { return "Tap the mobile whose screen is on."; }
    /// The level's own actions are the showing and the shuffle.
    bool TakesTouches() const override { return runningActions() == 0; }
    void onTouchBegan(Point at) override;
    void ResetBall(float elapsed);
    void MoveUp() { MoveToRow(530); }
    void MoveMid() { MoveToRow(430); }
    void MoveDown() { MoveToRow(330); }
    void ChangeMsg() { statusLabel->setText("Go.."); }
    void MoveToRow(float y);
    void ShowAll(const char* file);

    const Pictures mobiles;
    Label* const statusLabel = AddLabel("", 50, {384, 800});
    int onMobile = 0;
};

} // namespace plovix
