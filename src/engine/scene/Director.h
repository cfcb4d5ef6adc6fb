#pragma once

#include "engine/input/Touches.h"
#include "engine/scene/Scene.h"

#include <optional>
#include <string>

namespace engine {

class Assets;

/// The window, as the game sees it.
struct View {
    std::string name;
    Size size{768, 1024};
};

/// Keeps the running scene on the stage, and hands it time and input.
class Director {
public:
    explicit Director(Assets& assets) : assets_(assets) {}
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    const std::optional<View>& view() const { return view_; }
    void setView(View view) { view_ = std::move(view); }
    Size windowSize() const { return view_.value().size; }

    /// Puts the first scene on the stage, at once.
    void runWithScene(std::shared_ptr<Scene> scene);
    /// At the end of the frame. With `fadeSeconds` the change goes through black: both scenes run
    /// throughout, and neither gets any input.
    void replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds = 0);
    /// The scene to be seen: during the first half of a fade, still the old one.
    Scene& shownScene() const;
    /// Drops the pictures that no node shows, and the rendered glyphs.
    void releaseCachedData();

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    std::uint64_t frameNumber() const { return frameNumber_; }
    void stopAnimation() { running_ = false; }
    void startAnimation() { running_ = true; }
    bool isRunning() const { return running_; }

    /// One frame: tilt, timed actions, frame updates, timers, physics, a pending scene change.
    void step();
    void draw(DrawList& list) const;

    /// The master switch for all input.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    void touch(TouchPhase phase, Point at);
    void cancelTouch();

    void enableTiltSensor() { tiltSensorOn_ = true; }
    /// The reading, in g, from now on.
    void setTilt(Point tilt) { tilt_ = tilt; }
    /// Whether any node listened to the sensor in the last frame.
    bool isTiltInUse() const { return tiltInUse_; }

private:
    friend class Node;

    bool takesInput() const { return running_ && inputEnabled_ && !next_ && !outgoing_; }
    void retire(std::shared_ptr<Node> node);
    void collectBusy(Node& node);
    void deliverTilt();
    void changeScene();

    Assets& assets_;
    std::optional<View> view_;
    double frameInterval_ = 1.0 / 60;
    std::uint64_t frameNumber_ = 0;
    bool running_ = true;

    std::shared_ptr<Scene> scene_;
    std::shared_ptr<Scene> next_;
    std::shared_ptr<Scene> outgoing_;
    float nextFade_ = 0;
    double fadeLength_ = 0;
    double fadeElapsed_ = 0;
    /// The nodes that have something to do in this frame.
    std::vector<std::shared_ptr<Node>> busy_;
    /// Nodes that have left the stage, kept until no callback can be running in them.
    std::vector<std::shared_ptr<Node>> retired_;

    Touches touches_;
    bool inputEnabled_ = true;
    Point tilt_;
    bool tiltSensorOn_ = false;
    bool tiltInUse_ = false;
};

} // namespace engine
