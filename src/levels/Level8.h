#pragma once

#include "levels/kit/Keypad.h"
#include "play/Level.h"

namespace plovix {

/// Level 8: watch ten pictures go by, and say how often one of them appeared.
class Level8 : public Level {
public:
    Level8() : Level(8, {.hints = LevelTraits::kAtOnce}) {}

private:
    static constexpr float kPictureScale = 0.6F;

    void StartRound() override;
    std::string Hint() const override { return "Count how many times every picture appears."; }
    void onTouchBegan(Point at) override;
    /// Draws and counts the next picture of the stream.
    std::string NextPicture();
    void ResetBall(float elapsed);
    void StartProgress(float elapsed);
    void ShowBtns();

    Picture* const pictureNode = AddPicture("game_9_sphere_1.png", {384, 780}, kPictureScale);
    Entry entry{AddParagraph("How many time this picture appeared?", 40, {384, 532}, 750)};
    const Keypad keypad{*this};
    std::array<int, 3> pictureCounts{};
    int shownCount = 0;
    int askedPicture = 0;
};

} // namespace plovix
