#include "engine/audio/Mixer.h"

#include "engine/Error.h"
#include "engine/Handle.h"
#include "engine/render/Assets.h"
#include "engine/services/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace engine {
namespace {

constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
/// Each channel is tagged with the id of the loop it plays, or as playing a one-off effect.
constexpr EffectId kOneOff = 0;

int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

int channelOf(EffectId loopId) {
    return loopId == kOneOff ? -1 : Mix_GroupOldest(static_cast<int>(loopId));
}

} // namespace

struct Mixer::Device {
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Handle<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
};

Mixer::Mixer(std::string assetFolder) : assetFolder_(std::move(assetFolder)) {}

Mixer::~Mixer() = default;

void Mixer::open() {
    const Hush hush;
    device_ = std::make_unique<Device>();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(44100, MIX_DEFAULT_FORMAT, 2, 1024, nullptr, 0) != 0) {
        logDebug("no sound device, playing silently: %s", SDL_GetError());
        device_.reset();
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
}

std::string Mixer::pathOf(const std::string& name) const {
    return assetPath(assetFolder_, name);
}

void Mixer::playMusic(const std::string& name) {
    const std::string path = pathOf(name);
    if (!device_) {
        return;
    }
    const Hush hush;
    device_->music.reset(Mix_LoadMUS(path.c_str()));
    if (!device_->music || Mix_PlayMusic(device_->music.get(), kForever) != 0) {
        throw damagedAsset(path, SDL_GetError());
    }
}

void Mixer::setMusicVolume(float volume) {
    if (device_) {
        Mix_VolumeMusic(mixerVolume(volume));
    }
}

void Mixer::play(const std::string& name, EffectId loopId) {
    const std::string path = pathOf(name);
    if (!device_) {
        return;
    }
    auto& effect = device_->effects[name];
    if (!effect) {
        const Hush hush;
        effect.reset(Mix_LoadWAV(path.c_str()));
    }
    if (!effect) {
        throw damagedAsset(path, SDL_GetError());
    }

    // When every channel is busy the oldest one-off effect gives way, never a loop.
    int channel = Mix_GroupAvailable(kAllChannels);
    if (channel < 0) {
        channel = Mix_GroupOldest(kOneOff);
    }
    if (channel >= 0) {
        Mix_GroupChannel(channel, static_cast<int>(loopId));
        Mix_PlayChannel(channel, effect.get(), loopId == kOneOff ? 0 : kForever);
    }
}

void Mixer::playEffect(const std::string& name) {
    play(name, kOneOff);
}

EffectId Mixer::loopEffect(const std::string& name) {
    play(name, ++lastId_);
    return lastId_;
}

void Mixer::pauseEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) {
        Mix_Pause(channel);
    }
}

void Mixer::resumeEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) {
        Mix_Resume(channel);
    }
}

void Mixer::stopAllEffects() {
    if (device_) {
        Mix_HaltChannel(kAllChannels);
    }
}

void Mixer::setEffectsVolume(float volume) {
    if (device_) {
        Mix_Volume(kAllChannels, mixerVolume(volume));
    }
}

} // namespace engine
