/*
 * Shows the round number and a pulsing Continue button over the paused level, and on Continue
 * wakes the level and slides away.
 */
#include "play/HintPopup.h"

#include "play/Level.h"

namespace plovix {

HintPopup::HintPopup(Level& level) : Overlay(Entrance::OverBackdrop), level(level) {
    Button* button = AddButton(*menu, "btn_continue.png", kContinue, {384, 284});
    button->setScale(0.7F * sx);
    button->runAction(forever(pulse(0.5F, 0.66F * sx, 0.7F * sx)));
    AddLabel(format("Round  %d  of  %d", CountRound, NoOfRound[WhichLevelNo]), 35, {384, 160},
             kBlack);
}

void HintPopup::buttonCallback(Button& sender) {
    // Stands before the tag check, so a press on the panel or backdrop also resumes the sound,
    // while the level stays paused.
    level.ResumeLoop();
    if (sender.tag() != kContinue) {
        return;
    }
    level.CloseHint();
    PlayClick();
    sender.runAction(sequence(scaleTo(0.1F, 0.9F * sx, 0.9F * sy), scaleTo(0.1F, sx, sy)));
    SlideAway(0.2F);
}

} // namespace plovix
