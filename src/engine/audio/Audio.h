#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one playing of an effect. No id is given out twice, and 0 never is.
using EffectId = std::uint32_t;

/// One looping piece of music and any number of effects. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playMusic(const std::string& name) = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void playEffect(const std::string& name) = 0;
    virtual EffectId loopEffect(const std::string& name) = 0;
    /// These two do nothing to an effect that has been stopped.
    virtual void pauseEffect(EffectId id) = 0;
    virtual void resumeEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    /// Reaches the effects that are already playing.
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace engine
