#pragma once

#include "engine/audio/Audio.h"

#include <memory>

namespace engine {

/// Plays through the sound device. Without one, and until `open`, it is silent.
class Mixer final : public Audio {
public:
    explicit Mixer(std::string assetFolder);
    ~Mixer() override;

    /// Apart from construction because it is slow: a host shows its first frame before this.
    void open();

    void playMusic(const std::string& name) override;
    void setMusicVolume(float volume) override;
    void playEffect(const std::string& name) override;
    EffectId loopEffect(const std::string& name) override;
    void pauseEffect(EffectId id) override;
    void resumeEffect(EffectId id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    struct Device;

    std::string pathOf(const std::string& name) const;
    void play(const std::string& name, EffectId loopId);

    std::string assetFolder_;
    std::unique_ptr<Device> device_;
    EffectId lastId_ = 0;
};

} // namespace engine
