#include "host/desktop/Window.h"

#include "engine/Error.h"
#include "engine/services/Log.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plovix {
namespace {

template <class Object> Object* Opened(Object* object) {
    if (object == nullptr) {
        throw engine::Error(std::string("cannot open a window: ") + SDL_GetError());
    }
    return object;
}

SDL_Window* OpenWindow(const std::string& title, engine::Size size,
                       const engine::ContextAttributes& bits) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);

    float fit = 1;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        constexpr float kShareOfScreen = 0.92F;
        fit = std::min({fit, kShareOfScreen * static_cast<float>(screen.w) / size.width,
                        kShareOfScreen * static_cast<float>(screen.h) / size.height});
    }
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.width * fit), static_cast<int>(size.height * fit),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

SDL_Sensor* OpenAccelerometer() {
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            return SDL_SensorOpen(i);
        }
    }
    return nullptr;
}

SDL_Renderer* OpenRenderer(SDL_Window* window, const DrawingChoice& drawing) {
    // SDL's first choice on a card spends a good part of the start compiling shaders for video,
    // which we never show. It remains the fallback. Without a card, a plain window keeps SDL from
    // putting OpenGL behind it. SDL's own variables overrule both.
    // SDL would take an empty SDL_RENDER_DRIVER for the name of no renderer, and fall back on its
    // first choice: to us it is no choice at all.
    const char* asked = SDL_getenv(SDL_HINT_RENDER_DRIVER);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, drawing.software ? "software" : "opengles2",
                            asked != nullptr && asked[0] == '\0' ? SDL_HINT_OVERRIDE
                                                                 : SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, drawing.software ? "0" : "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (SDL_RendererInfo info; renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
        const char* acceleration = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        engine::logDebug("drawing with the %s renderer%s, since %s", info.name,
                         std::string_view(info.name) == "software" &&
                                 SDL_strcmp(acceleration, "0") == 0
                             ? " into a plain window"
                             : "",
                         drawing.why.c_str());
    }
    return renderer;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// The format of the window's own surface, which SDL's software renderer draws on.
Uint32 SurfaceFormat(SDL_Window* window, bool drawsOnSurface) {
    const SDL_Surface* surface = drawsOnSurface ? SDL_GetWindowSurface(window) : nullptr;
    return surface != nullptr ? surface->format->format
                              : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
}

/// On SDL's software road every picture's pixels are the game's own memory, and they come and go
/// with their screens. Left to itself, the C library gives a large block pages of its own only
/// until it frees one, and then takes blocks of up to that size from the heap, which keeps the
/// holes that they leave: with the size fixed, every large block goes back to the system when it
/// is freed. A card's driver, which frees and takes again large blocks all the time, is left to
/// the library's own choice.
void GiveBackLargeBlocks() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace

Window::Video::Video() {
    // Left to itself SDL falls back on a window that nobody can see. SDL_VIDEODRIVER overrules.
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw engine::Error(std::string("there is no display to open a window on: ") +
                            SDL_GetError());
    }
}

Window::Window(const std::string& title, engine::Size gameSize,
               const engine::ContextAttributes& bits, const DrawingChoice& drawing)
    : window(Opened(OpenWindow(title, gameSize, bits))),
      output(Opened(OpenRenderer(window.get(), drawing))), drawsOnSurface(IsSoftware(output.get())),
      renderer(*output, gameSize, SurfaceFormat(window.get(), drawsOnSurface),
               [handle = window.get()] { return SDL_GetWindowSurface(handle); }),
      accelerometer(OpenAccelerometer()) {
    if (drawsOnSurface) {
        GiveBackLargeBlocks();
    }
    // Held keys steer, and must not call up an input method.
    SDL_StopTextInput();
    // To learn when a window manager takes the window off the screen.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    TolerateGoneWindows(window.get());
}

void Window::Present(std::span<const SDL_Rect> changed) {
    if (changed.empty()) {
        return;
    }
    if (!drawsOnSurface) {
        SDL_RenderPresent(output.get());
        return;
    }
    SDL_RenderFlush(output.get());
    SDL_UpdateWindowSurfaceRects(window.get(), changed.data(), static_cast<int>(changed.size()));
}

void Window::SetTitle(const std::string& title) {
    if (title != SDL_GetWindowTitle(window.get())) {
        SDL_SetWindowTitle(window.get(), title.c_str());
    }
}

engine::Point Window::ToGame(int mouseX, int mouseY) const {
    int points = 1;
    int pixels = 1;
    SDL_GetWindowSize(window.get(), &points, nullptr);
    SDL_GetRendererOutputSize(output.get(), &pixels, nullptr);
    const engine::Point mouse{static_cast<float>(mouseX), static_cast<float>(mouseY)};
    return renderer.toWindow(mouse * (static_cast<float>(pixels) / static_cast<float>(points)));
}

engine::Point Window::SensorTilt() {
    float force[2] = {};
    if (accelerometer) {
        SDL_SensorGetData(accelerometer.get(), force, 2);
    }
    // The sensor feels the push against gravity, and things roll the other way.
    return engine::Point{force[0], force[1]} * (-1 / SDL_STANDARD_GRAVITY);
}

} // namespace plovix
