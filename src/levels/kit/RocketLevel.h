#pragma once

#include "levels/kit/Board.h"
#include "play/Level.h"

namespace plovix {

/// A level with a rocket that flies up and down a column of numbered bars. A tap stops it for a
/// moment on one of them, and from the first stop on it flies twice as fast.
class RocketLevel : public Level {
protected:
    struct Course {
        float barPitch;
        float startY;
        /// Where the fast flight turns at the top.
        float fastTopY;
    };

    RocketLevel(int number, const Course& course, LevelTraits::HintTiming hints);

    /// The rocket has stopped on a bar of this value.
    virtual void Score(int points) = 0;
    /// The rocket has set off again.
    virtual void JudgeStop() = 0;

    void StartRound() override;

private:
    bool TakesTouches() const override { return !stopRequested && !standing; }
    void onTouchBegan(Point at) override;
    void update(float elapsed) override;
    void ResetBall(float elapsed);
    void Fly(float fromY, float topY, float legSeconds);

    const Course course;
    Pictures bars;
    Picture* rocket = nullptr;
    bool stopRequested = false;
    bool standing = false;
};

} // namespace plovix
