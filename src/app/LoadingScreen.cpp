/*
 * Puts up an animated label and the native ad banner, and hides the banner again just before the
 * level scene is made.
 */
#include "app/LoadingScreen.h"

#include "app/NativeInterface.h"
#include "engine/scene/AnimatedLabel.h"
#include "levels/LevelTable.h"

namespace plovix {

std::shared_ptr<Scene> LoadingScreen::createScene() {
    return sceneOf(std::make_shared<LoadingScreen>());
}

LoadingScreen::LoadingScreen() {
    AddStretched(kBackdrop);
    AnimatedLabel* label = Place(add<AnimatedLabel>("Loading..", kTextFont, 100.0F), {384, 150});
    label->animateJump(1.0F, 20);
    label->animateRainbow(3.0F);
    scheduleOnce(&LoadingScreen::RedirectLevel, 3.0F);
    NativeInterface::AddNativeAdBanner(true);
}

void LoadingScreen::RedirectLevel(float) {
    NativeInterface::RemoveNativeAdBannerIfExist();
    // If no scene comes back, nothing is replaced and this screen stays up.
    if (auto level = CreateLevelScene(WhichLevelNo)) {
        director().replaceScene(std::move(level), kFadeSeconds);
    }
}

} // namespace plovix
