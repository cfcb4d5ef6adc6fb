#pragma once

#include "levels/kit/Keypad.h"
#include "levels/kit/PictureStream.h"
#include "play/Level.h"

namespace plovix {

/// Level 8: watch ten pictures go by, and say how often one of them appeared.
class Level8 : public Level {
public:
    Level8() : Level(8, {.hints = LevelTraits::kAtOnce}) {}

private:
    void StartRound() override;
    std::string Hint() const override { return "Count how many times every picture appears."; }
    void onTouchBegan(Point at) override;
    /// Draws and counts the next picture of the stream.
    int NextPicture();
    void ResetBall(float elapsed);
    void StartProgress(float elapsed);
    void ShowBtns();

    const PictureStream stream{*this, {384, 780}, 0.6F, 3};
    Entry entry{AddParagraph("How many time this picture appeared?", 40, {384, 532}, 750)};
    const Keypad keypad{*this};
    /// The count of picture i + 1 is at i.
    std::array<int, 3> pictureCounts{};
    int shownCount = 0;
    int askedPicture = 1;
};

} // namespace plovix
