#pragma once

namespace engine {

/// Bits per pixel that a game asks of its window.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// A game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    virtual ContextAttributes contextAttributes() const = 0;
    /// Must run a first scene. False ends the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
