/*
 * Drives the Mixer on a chosen audio driver and asks SDL_mixer itself what is playing, paused or
 * how loud. Open sets the driver hint before it opens the mixer, because SDL reads the hint at
 * that moment.
 */
#include "GameTest.h"

#include "engine/audio/Mixer.h"
#include "host/common/Options.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace plovix {
namespace {

class Sound : public testing::Test {
protected:
    void Open(const char* driver) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        mixer.open();
    }

    Mixer mixer{FindAssetFolder()};
};

TEST_F(Sound, ALoopOutlivesABurstAndItsIdNeverReachesAnotherEffect) {
    Open("dummy");
    mixer.playMusic("bg.mp3");
    const EffectId first = mixer.loopEffect("g7_rocket_up.mp3");
    for (int i = 0; i < 200; ++i) {
        mixer.playEffect("win.mp3");
    }
    mixer.pauseEffect(first);
    // Channel -1 asks for a count over all channels, so 1 means that the loop still holds its own
    // after the burst.
    EXPECT_EQ(Mix_Paused(-1), 1);
    mixer.resumeEffect(first);
    EXPECT_EQ(Mix_Paused(-1), 0);

    mixer.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    mixer.loopEffect("g_17_clock.mp3");
    // The first id is out of date by now; pausing it must not touch the new loop, even on the same
    // channel.
    mixer.pauseEffect(first);
    EXPECT_EQ(Mix_Paused(-1), 0);

    mixer.setEffectsVolume(0);
    // A volume of -1 reads the setting without changing it.
    EXPECT_EQ(Mix_Volume(0, -1), 0);
}

TEST_F(Sound, WithoutADeviceIsSilentButStillMissesAMissingFile) {
    Open("no such driver");
    mixer.playMusic("bg.mp3");
    mixer.pauseEffect(mixer.loopEffect("g7_rocket_up.mp3"));
    mixer.stopAllEffects();
    EXPECT_THAT([&] { mixer.playEffect("gone.mp3"); },
                testing::ThrowsMessage<Error>(HasSubstr("gone.mp3 is missing")));
}

} // namespace
} // namespace plovix
