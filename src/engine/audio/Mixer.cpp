/*
 * Plays music and effects through SDL_mixer, whose functions are looked up at run time instead of
 * being linked. `open` loads the library and creates the Device; until then, or if the library or
 * the sound device is not to be had, `device_` is null and the playing calls make no sound.
 * Effects are loaded once per name and kept, then sent to one of 32 channels, each tagged with the
 * loop's id or with 0. Pausing and resuming find their channel through that tag, so there is no
 * table of running loops to keep in step.
 */
#include "engine/audio/Mixer.h"

#include "engine/Error.h"
#include "engine/render/Assets.h"
#include "engine/services/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>

namespace engine {
namespace {

constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
/// Each channel is tagged with the id of the loop it plays, or as playing a one-off effect.
constexpr EffectId kOneOff = 0;

// A volume of 0.5 gives 64 of SDL_mixer's 128 steps, and fractions are cut off, so 0.3 gives 38.
// Keep the input from 0 to 1: SDL_mixer takes a negative volume as a question and changes nothing.
int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

/// Loading the sound library, and the score of others that it drags in, would add an eighth to the
/// time before the first frame, in which nothing plays; so it is loaded only when the sound opens.
class SoundLibrary {
public:
    /// Null, once and for all, if the library is not to be had.
    static const SoundLibrary* get() {
        static const std::unique_ptr<const SoundLibrary> loaded = load();
        return loaded.get();
    }

    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_LoadWAV) loadEffect = nullptr;
    decltype(&Mix_FreeChunk) freeEffect = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_GroupAvailable) groupAvailable = nullptr;
    decltype(&Mix_GroupOldest) groupOldest = nullptr;
    decltype(&Mix_GroupChannel) groupChannel = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;

private:
    static std::unique_ptr<const SoundLibrary> load() {
        // Never closed: its threads and its dependencies' clean-up outlive any one Mixer.
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            logDebug("no sound library, playing silently: %s", dlerror());
            return nullptr;
        }
        auto found = std::make_unique<SoundLibrary>();
        bool complete = true;
        // The type of each pointer directs the cast. One missing name leaves `complete` false for
        // good, so a partly filled table is never handed out.
        const auto find = [&](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            complete = complete && function != nullptr;
        };
        find(found->openAudioDevice, "Mix_OpenAudioDevice");
        find(found->init, "Mix_Init");
        find(found->quit, "Mix_Quit");
        find(found->closeAudio, "Mix_CloseAudio");
        find(found->allocateChannels, "Mix_AllocateChannels");
        find(found->loadMusic, "Mix_LoadMUS");
        find(found->freeMusic, "Mix_FreeMusic");
        find(found->playMusic, "Mix_PlayMusic");
        find(found->volumeMusic, "Mix_VolumeMusic");
        find(found->loadEffect, "Mix_LoadWAV");
        find(found->freeEffect, "Mix_FreeChunk");
        find(found->playChannel, "Mix_PlayChannel");
        find(found->groupAvailable, "Mix_GroupAvailable");
        find(found->groupOldest, "Mix_GroupOldest");
        find(found->groupChannel, "Mix_GroupChannel");
        find(found->pause, "Mix_Pause");
        find(found->resume, "Mix_Resume");
        find(found->haltChannel, "Mix_HaltChannel");
        find(found->volume, "Mix_Volume");
        if (!complete) {
            logDebug("the sound library is too old, playing silently");
            return nullptr;
        }
        return found;
    }
};

} // namespace

struct Mixer::Device {
    explicit Device(const SoundLibrary& library) : mix(library) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // Both are freed by hand because members outlive this body: left to themselves, they would
        // call into SDL_mixer after it had been closed.
        music.reset();
        effects.clear();
        mix.closeAudio();
        mix.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The tag of a stopped loop stays on its channel, but `groupOldest` looks only at channels
    // that are playing, so the answer is then -1. Id 0 is turned away first, since it would match
    // a one-off effect.
    int channelOf(EffectId loopId) const {
        return loopId == kOneOff ? -1 : mix.groupOldest(static_cast<int>(loopId));
    }

    // Declared before `music`, whose initialiser reads the deleter out of it.
    const SoundLibrary& mix;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, mix.freeMusic};
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects;
};

Mixer::Mixer(std::string assetFolder) : assetFolder_(std::move(assetFolder)) {}

Mixer::~Mixer() = default;

void Mixer::open() {
    const Hush hush;
    const SoundLibrary* library = SoundLibrary::get();
    if (library == nullptr) {
        return;
    }
    device_ = std::make_unique<Device>(*library);
    // 1024 sample frames at 44100 a second make a buffer of about 23 ms.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        library->openAudioDevice(44100, MIX_DEFAULT_FORMAT, 2, 1024, nullptr, 0) != 0) {
        logDebug("no sound device, playing silently: %s", SDL_GetError());
        device_.reset();
        return;
    }
    library->init(MIX_INIT_MP3);
    library->allocateChannels(kChannels);
}

std::string Mixer::pathOf(const std::string& name) const {
    return assetPath(assetFolder_, name);
}

void Mixer::playMusic(const std::string& name) {
    // The path is resolved before the device is checked, so a missing file throws even when
    // nothing can be heard.
    const std::string path = pathOf(name);
    if (!device_) {
        return;
    }
    const Hush hush;
    device_->music.reset(device_->mix.loadMusic(path.c_str()));
    if (!device_->music || device_->mix.playMusic(device_->music.get(), kForever) != 0) {
        throw damagedAsset(path, SDL_GetError());
    }
}

void Mixer::setMusicVolume(float volume) {
    if (device_) {
        device_->mix.volumeMusic(mixerVolume(volume));
    }
}

void Mixer::play(const std::string& name, EffectId loopId) {
    const std::string path = pathOf(name);
    if (!device_) {
        return;
    }
    const SoundLibrary& mix = device_->mix;
    // A new name gets a null entry, filled below. If loading fails the null stays, and the next
    // call for that name tries again.
    auto& effect = device_->effects.try_emplace(name, nullptr, mix.freeEffect).first->second;
    if (!effect) {
        const Hush hush;
        effect.reset(mix.loadEffect(path.c_str()));
    }
    if (!effect) {
        throw damagedAsset(path, SDL_GetError());
    }

    // When every channel is busy the oldest one-off effect gives way, never a loop.
    int channel = mix.groupAvailable(kAllChannels);
    if (channel < 0) {
        channel = mix.groupOldest(kOneOff);
    }
    // With all 32 channels looping nothing can give way, and the new effect is dropped without an
    // error; `loopEffect` still returns its id, which then matches no channel.
    if (channel >= 0) {
        // The new tag replaces the one left by the channel's last effect, so an old loop id cannot
        // reach this one.
        mix.groupChannel(channel, static_cast<int>(loopId));
        mix.playChannel(channel, effect.get(), loopId == kOneOff ? 0 : kForever);
    }
}

void Mixer::playEffect(const std::string& name) {
    play(name, kOneOff);
}

EffectId Mixer::loopEffect(const std::string& name) {
    // Counting up before use makes 1 the first id, which keeps loops clear of kOneOff.
    play(name, ++lastId_);
    return lastId_;
}

void Mixer::pauseEffect(EffectId id) {
    if (const int channel = device_ ? device_->channelOf(id) : -1; channel >= 0) {
        device_->mix.pause(channel);
    }
}

// Works on a paused loop because SDL_mixer counts a paused channel as playing, so `channelOf`
// still finds it.
void Mixer::resumeEffect(EffectId id) {
    if (const int channel = device_ ? device_->channelOf(id) : -1; channel >= 0) {
        device_->mix.resume(channel);
    }
}

void Mixer::stopAllEffects() {
    if (device_) {
        device_->mix.haltChannel(kAllChannels);
    }
}

// The volume belongs to the channels and not to the effects, so it also holds for effects started
// later. Without a device it is not stored.
void Mixer::setEffectsVolume(float volume) {
    if (device_) {
        device_->mix.volume(kAllChannels, mixerVolume(volume));
    }
}

} // namespace engine
