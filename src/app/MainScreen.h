#pragma once

#include "app/Screen.h"

namespace plovix {

/// The title menu: play, and a row of music, more games, rate and shop.
class MainScreen : public Screen {
public:
    static std::shared_ptr<Scene> createScene();
    MainScreen();

private:
    void AddTitle();
    void AddPlayButton();
    Picture* AddRowButton(const std::string& file, float x, float slideDelay, float pulseDelay);
    void Squeeze(Picture& button, float restScale);
    void RedirectLevel(float elapsed);

    void onEnter() override;
    void onTouchBegan(Point at) override;

    /// The row is scaled by the mean of the two factors.
    const float m = (sx + sy) / 2;
    Picture* playButton = nullptr;
    Picture* shopButton = nullptr;
    Picture* rateButton = nullptr;
    Picture* musicButton = nullptr;
    Picture* moreButton = nullptr;
};

} // namespace plovix
