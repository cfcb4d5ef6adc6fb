#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// Level 28: fire the needle so that it pops a rising balloon of the named colour.
class Level28 : public Level {
public:
    Level28();

private:
    void StartRound() override;
    std::string Hint() const override;
    bool TakesTouches() const override { return needle->runningActions() == 0; }
    void onTouchBegan(Point at) override;
    void update(float elapsed) override;
    void CreateBallons(float elapsed = 0);
    void Pop(Picture& balloon);

    Picture* const needle = AddStretched("game_36_object_7.png");
    /// Each is tagged with its colour.
    Pictures balloons;
    int askedColor = 0;
    int lastColor = 0;
};

} // namespace plovix
