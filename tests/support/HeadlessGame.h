#pragma once

#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "host/common/StandIns.h"
#include "support/TempFolder.h"

#include <map>

namespace plovix {

using namespace engine;

/// A picture or a label on the stage.
struct Item {
    /// Empty for a label.
    std::string picture{};
    std::string text{};
    std::optional<float> fill{};
    Rect box{};
    Color color{};
    int opacity = 0;
    float rotation = 0;

    Point Center() const { return box.center(); }
};

using Items = std::vector<Item>;
using Names = std::vector<std::string>;

struct Heard {
    /// The effects and the music that were started.
    Names sounds;
    /// The Java methods that were asked for.
    Names host;
    /// The looping effects that are playing now, and not paused.
    Names loops;
};

/// Stands in for the sound device and the activity, and notes what they are asked.
class Recorder final : public Audio, public Java {
public:
    /// What has happened since the last call.
    Heard Take();

    void playMusic(const std::string& name) override { playEffect(name); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void playEffect(const std::string& name) override;
    EffectId loopEffect(const std::string& name) override;
    void pauseEffect(EffectId id) override { SetPaused(id, true); }
    void resumeEffect(EffectId id) override { SetPaused(id, false); }
    void stopAllEffects() override { loops.clear(); }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void callStatic(const JavaMethod& method, const JavaArgument& argument) override;

    float musicVolume = 1;
    float effectsVolume = 1;

private:
    struct Loop {
        std::string name;
        bool paused = false;
    };

    void SetPaused(EffectId id, bool paused);

    Heard heard;
    std::map<EffectId, Loop> loops;
    EffectId lastId = 0;
};

struct HeadlessOptions {
    std::uint32_t seed = 1;
    Size size{768, 1024};
    /// If empty, a fresh temporary one.
    std::string dataFolder{};
};

/// The real game with its real assets, without a window or a sound device, on a clock that moves
/// only when told. It starts on the splash screen.
class HeadlessGame {
public:
    explicit HeadlessGame(const HeadlessOptions& options = {});

    void Frames(int count);
    void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    void Touch(TouchPhase phase, Point at);
    void Tap(Point at);
    /// Clears the stage. Round 1 of the level takes it at the next frame.
    void StartLevel(int number);

    /// Everything visible on the stage, in drawing order, inside the window or not.
    Items Look() const;
    void Shot(const std::string& file);

    const Size size;
    SandboxStore::Outcome purchasesEndIn = SandboxStore::Outcome::Success;
    /// Wraps every frame and every touch, for whoever wants to watch or to time them.
    std::function<void(const std::function<void()>& work)> observer = [](const auto& work) {
        work();
    };
    Recorder recorder;
    StandIns standIns;

private:
    std::optional<TempFolder> scratch;
    std::unique_ptr<Application> application;

public:
    Engine engine;
};

} // namespace plovix
