#pragma once

#include "levels/kit/PictureStream.h"
#include "play/Level.h"

namespace plovix {

/// Level 9: remember the first picture of a stream, and tap it when it comes again.
class Level9 : public Level {
public:
    Level9() : Level(9, {.hints = LevelTraits::kAtOnce}) {}

private:
    void StartRound() override;
    std::string Hint() const override;
    void onTouchBegan(Point at) override;
    void ShowPictures(float elapsed);

    const PictureStream stream{*this, {384, 430}, 0.7F, 5};
    int firstPicture = 0;
    /// 0 while the round's first picture is still on show.
    int shownPicture = 0;
    int pictureCount = 0;
};

} // namespace plovix
