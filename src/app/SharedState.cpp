/*
 * Sets the globals to their launch values and switches the sound by volume.
 */
#include "app/SharedState.h"

#include "engine/Engine.h"

namespace plovix {

void ResetSharedState() {
    WhichLevelNo = CountRound = current = 1;
    CountForStar = LevelTotalStar = {};
    rocketsound = ClockSound = 0;
    Sound_flag = true;
    PlayMusic = false;
    // The leading 0 stands at index 0, so level 1 finds its 4 at index 1; the entries past 50 are
    // zero.
    NoOfRound = {0,                            //
                 4, 2, 4, 3, 3, 3, 2, 2, 3, 5, // levels 1 to 10
                 2, 2, 3, 3, 3, 3, 5, 3, 5, 3, // 11 to 20
                 3, 1, 3, 3, 3, 3, 4, 6, 5, 3, // 21 to 30
                 3, 3, 3, 3, 3, 3, 4, 3, 7, 5, // 31 to 40
                 3, 3, 4, 5, 3, 5, 4, 3, 5, 5};
}

void ToggleSound() {
    Sound_flag = !Sound_flag;
    audio().setMusicVolume(Sound_flag ? 1 : 0);
    audio().setEffectsVolume(Sound_flag ? 1 : 0);
}

} // namespace plovix
