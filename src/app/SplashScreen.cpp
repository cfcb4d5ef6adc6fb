/*
 * Shows one picture for two seconds and then fades to the title menu, which is built only at that
 * point.
 */
#include "app/SplashScreen.h"

#include "app/MainScreen.h"

namespace plovix {

std::shared_ptr<Scene> SplashScreen::createScene() {
    return sceneOf(std::make_shared<SplashScreen>());
}

SplashScreen::SplashScreen() {
    AddPicture("SplashAndroid.png", kCenter)->setScale(sy);
    scheduleOnce(&SplashScreen::Deleteclass, 2.0F);
}

void SplashScreen::Deleteclass(float) {
    director().replaceScene(MainScreen::createScene(), kFadeSeconds);
}

} // namespace plovix
