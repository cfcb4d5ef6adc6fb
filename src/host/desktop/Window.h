#pragma once

#include "engine/Application.h"
#include "engine/render/Renderer.h"
#include "host/common/Drawing.h"

#include <string>

namespace plovix {

/// Reads the environment, /dev and, only where there is a card, the X server.
DrawingOffer LookAtDrawing();

/// A resizable window that fits the screen, and its renderer.
class Window {
public:
    /// SDL's video, while it lives. Fails if there is no display.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_SENSOR); }
    };

    Window(const std::string& title, engine::Size gameSize, const engine::ContextAttributes& bits,
           const DrawingChoice& drawing);

    void SetTitle(const std::string& title);
    bool IsMinimized() const {
        return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
    }
    /// The point of the game that lies under the mouse.
    engine::Point ToGame(int mouseX, int mouseY) const;
    /// The reading of a real accelerometer in g, or none at all if there is no such thing.
    engine::Point SensorTilt();

    SDL_Renderer& Output() { return *output; }
    engine::Renderer& Frame() { return renderer; }
    void Present() { SDL_RenderPresent(output.get()); }

private:
    Video video;

    engine::Handle<SDL_Window, SDL_DestroyWindow> window;
    engine::Handle<SDL_Renderer, SDL_DestroyRenderer> output;
    engine::Renderer renderer;
    engine::Handle<SDL_Sensor, SDL_SensorClose> accelerometer;
};

} // namespace plovix
