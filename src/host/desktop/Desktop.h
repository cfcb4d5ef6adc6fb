#pragma once

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Image.h"
#include "host/common/StandIns.h"
#include "host/desktop/Dialogs.h"
#include "host/desktop/KeyTilt.h"
#include "host/desktop/Window.h"

#include <future>

namespace plovix {

struct DesktopOptions {
    engine::Size size{768, 1024};
    std::string dataFolder;
};

/// The game in a window: the mouse is the finger, keys are the tilt, and this class answers what
/// a phone's activity would.
class Desktop final : private engine::Java {
public:
    explicit Desktop(const DesktopOptions& options);

    /// Returns when the window is closed.
    void Run();

private:
    void callStatic(const engine::JavaMethod& method,
                    const engine::JavaArgument& argument) override;
    void Handle(const SDL_Event& event);
    /// Waits in the background while the window is out of sight.
    void FollowSight();
    void Touch(engine::TouchPhase phase, int mouseX, int mouseY);
    void Step();
    void Draw();

    /// First, so that a run with no display leaves the data folder alone.
    DisplayCheck display;
    const std::unique_ptr<engine::Application> application;
    engine::Mixer mixer;
    StandIns standIns;
    engine::Engine game;
    Dialogs dialogs;
    /// Decoded on another thread while SDL's video and the window open, which takes longer.
    std::future<std::vector<engine::Surface>> firstPictures;
    Window window;
    KeyTilt keyTilt;
    /// A touch stays with whichever it began on.
    bool touchIsOnDialog = false;
    bool closed = false;
};

} // namespace plovix
