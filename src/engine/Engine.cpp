/*
 * Owns the game's services and drives them: the constructor launches the application, and frame,
 * touch and the background calls pass events on and then commit the settings. The free functions
 * at the end reach the one registered engine through `running`, so they may be called only while
 * it exists.
 */
#include "engine/Engine.h"

#include "engine/Error.h"

#include <chrono>

namespace engine {
namespace {

Engine* running = nullptr;

} // namespace

// If this throws, its destructor doesn't run, so the first engine stays registered.
Engine::Registration::Registration(Engine& engine) {
    if (running != nullptr) {
        throw Error("the engine is already running");
    }
    running = &engine;
}

Engine::Registration::~Registration() {
    running = nullptr;
}

Engine::Engine(Platform platform, Application& application)
    : platform_(std::move(platform)), application_(application), settings_(platform_.dataFolder),
      random_(platform_.seed ? *platform_.seed : std::random_device{}()),
      assets_(platform_.assetFolder), director_(assets_) {
    // Has to precede the launch, which makes a view of its own if none is set.
    if (platform_.view) {
        director_.setView(*platform_.view);
    }
    if (!application_.applicationDidFinishLaunching()) {
        throw Error("the game did not launch");
    }
    settings_.commit();
}

void Engine::frame() {
    if (!director_.isRunning()) {
        return;
    }
    // Reports go first, so the step that follows already sees what they changed, and the commit
    // takes in both.
    platform_.plugins.purchases.deliverReports();
    platform_.plugins.ads.deliverReports();
    director_.step();
    settings_.commit();
}

void Engine::touch(TouchPhase phase, Point at) {
    director_.touch(phase, at);
    settings_.commit();
}

void Engine::enterBackground() {
    // The finger's lift will go to whoever is in front by then.
    director_.cancelTouch();
    application_.applicationDidEnterBackground();
    settings_.commit();
}

void Engine::enterForeground() {
    application_.applicationWillEnterForeground();
    settings_.commit();
}

Director& director() {
    return running->director_;
}

Assets& assets() {
    return running->assets_;
}

Settings& settings() {
    return running->settings_;
}

Random& chance() {
    return running->random_;
}

Audio& audio() {
    return running->platform_.audio;
}

Java& java() {
    return running->platform_.java;
}

const Plugins& plugins() {
    return running->platform_.plugins;
}

std::uint64_t systemClockNanoseconds() {
    if (running->platform_.seed) {
        // Game time, with the jitter of a real clock.
        constexpr std::uint64_t kFrame = 16'666'667;
        // Frame 60 gives 1,000,000,020 plus less than one frame of jitter, so a later frame always
        // reads later, but a second call in the same frame may not. Each call also draws from the
        // shared random numbers.
        return director().frameNumber() * kFrame + chance().next32() % kFrame;
    }
    return std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace engine
