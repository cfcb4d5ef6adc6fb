#pragma once

#include "engine/Application.h"
#include "engine/render/Renderer.h"
#include "host/common/Drawing.h"

#include <span>
#include <string>

// Xlib's display, whose header is best kept out of sight.
struct _XDisplay;

namespace plovix {

/// A quick look for a display, before the game writes anything: opening SDL's video takes much
/// longer. It keeps the X server, if there is one, from starting afresh when SDL connects.
class DisplayCheck {
public:
    /// Fails if neither an X server nor a Wayland compositor answers.
    DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
    ~DisplayCheck();

    /// Null where the window goes elsewhere than to an X server.
    _XDisplay* Server() const { return server; }

private:
    _XDisplay* server = nullptr;
};

/// Reads the environment, /dev and, only where there is a card, the X server.
DrawingOffer LookAtDrawing(_XDisplay* server);

/// Whether the X server shows a window, where it is on one. A window manager that takes a window
/// off the screen may hand it back to the root window, and then SDL does not say that it is gone.
bool IsMappedOnX(SDL_Window* window);
/// Where the window is on an X server, a request about a window that has just gone no longer ends
/// the game.
void TolerateGoneWindows(SDL_Window* window);
/// Whether an event of the window system may have put the window out of sight or back.
bool AffectsSight(const SDL_SysWMmsg& message);

/// A resizable window that fits the screen, and its renderer.
class Window {
public:
    Window(const std::string& title, engine::Size gameSize, const engine::ContextAttributes& bits,
           const DrawingChoice& drawing);

    void SetTitle(const std::string& title);
    /// Minimised, hidden, or taken off the screen.
    bool IsOutOfSight() const {
        return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) !=
                   0 ||
               !IsMappedOnX(window.get());
    }
    /// The point of the game that lies under the mouse.
    engine::Point ToGame(int mouseX, int mouseY) const;
    /// The reading of a real accelerometer in g, or none at all if there is no such thing.
    engine::Point SensorTilt();

    SDL_Renderer& Output() { return *output; }
    engine::Renderer& Frame() { return renderer; }
    /// Shows these parts of the frame, and keeps the rest as it was.
    void Present(std::span<const SDL_Rect> changed);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_SENSOR); }
    } video;

    engine::Handle<SDL_Window, SDL_DestroyWindow> window;
    engine::Handle<SDL_Renderer, SDL_DestroyRenderer> output;
    /// SDL's software renderer draws on the window's own surface, which can be shown in parts.
    bool drawsOnSurface = false;
    engine::Renderer renderer;
    engine::Handle<SDL_Sensor, SDL_SensorClose> accelerometer;
};

} // namespace plovix
