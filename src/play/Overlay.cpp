/*
 * Builds the panel and swaps two backdrops after 0.2 seconds: the plain picture hides and the
 * blocker, a button that takes touches, appears in its place. SlideAway swaps them back, then
 * moves everything off and removes it.
 */
#include "play/Overlay.h"

namespace plovix {

Overlay::Overlay(Entrance entrance) {
    constexpr float kEntranceSeconds = 0.2F;
    background = AddStretched(kBackdrop);
    background->setVisible(entrance == Entrance::OverBackdrop);
    background->runAction(after(kEntranceSeconds, hide()));

    menu = AddMenu(&Overlay::buttonCallback);
    blocker = AddShield(*menu, kBackdrop);
    blocker->setVisible(false);
    blocker->runAction(after(kEntranceSeconds, show()));
    AddShield(*menu, "bg_mini_shop.png");
    AddBitmapLabel(format("Level - %d", WhichLevelNo), kTitleFont, {384, 840});
}

void Overlay::SlideAway(float seconds) {
    background->setVisible(true);
    blocker->setVisible(false);
    runAction(sequence(moveBy(seconds, {-5000, 0}), removeSelf()));
}

} // namespace plovix
