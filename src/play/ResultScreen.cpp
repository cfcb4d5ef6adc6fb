/*
 * Holds the two ways out that result screens share. Both disable the menu first, so a second press
 * cannot start another scene change.
 */
#include "play/ResultScreen.h"

#include "app/LavelScreen.h"
#include "app/LoadingScreen.h"
#include "app/NativeInterface.h"

namespace plovix {

void ResultScreen::AddMusicButton(int tag, Point at) {
    const char* on = "btn_music_on.png";
    const char* off = "btn_music_off.png";
    // The face for the current setting comes first.
    Place(menu->add<ToggleButton>(Sound_flag ? on : off, Sound_flag ? off : on), at)->setTag(tag);
}

void ResultScreen::LeaveForLevel() {
    menu->setEnabled(false);
    // The new level deals whatever round this holds.
    CountRound = 1;
    scheduleOnce(&ResultScreen::RedirectLevel, 0.5F);
}

void ResultScreen::RedirectLevel(float) {
    director().replaceScene(LoadingScreen::createScene());
}

void ResultScreen::LeaveForLevelSelect(float fadeSeconds) {
    menu->setEnabled(false);
    NativeInterface::RemoveAdBannerIfExist();
    director().replaceScene(LavelScreen::createScene(), fadeSeconds);
}

} // namespace plovix
