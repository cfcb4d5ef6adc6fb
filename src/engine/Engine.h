#pragma once

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/render/Assets.h"
#include "engine/scene/Director.h"
#include "engine/services/Java.h"
#include "engine/services/Plugins.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"

#include <optional>
#include <string>

namespace engine {

/// What a host lends to the engine. It must outlive the engine.
struct Platform {
    std::string assetFolder;
    std::string dataFolder;
    std::optional<View> view;
    /// Fixes all chance, and the system clock with it.
    std::optional<std::uint32_t> seed;
    Audio& audio;
    Java& java;
    Plugins plugins;
};

/// Runs one application. The host drives it through the members; the game reaches its services
/// through the functions below. There is one engine at a time.
class Engine {
public:
    /// Launches the application.
    Engine(Platform platform, Application& application);

    // Whatever one of these calls writes to the settings is committed before it returns.
    void frame();
    void touch(TouchPhase phase, Point at);
    void enterBackground();
    void enterForeground();

private:
    friend Director& director();
    friend Assets& assets();
    friend Settings& settings();
    friend Random& chance();
    friend Audio& audio();
    friend Java& java();
    friend const Plugins& plugins();
    friend std::uint64_t systemClockNanoseconds();

    /// The first member, so that the services can be reached until the last scene is gone.
    struct Registration {
        explicit Registration(Engine& engine);
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();
    } registration_{*this};

    Platform platform_;
    Application& application_;
    Settings settings_;
    Random random_;
    Assets assets_;
    Director director_;
};

Director& director();
Assets& assets();
Settings& settings();
Random& chance();
Audio& audio();
Java& java();
const Plugins& plugins();
std::uint64_t systemClockNanoseconds();

} // namespace engine
