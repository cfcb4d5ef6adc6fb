#pragma once

#include "engine/Geometry.h"
#include "engine/time/ActionRunner.h"
#include "engine/time/Timers.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Director;
class DrawList;

enum class TouchMode { Deaf, Listens, Swallows };

/// A thing in the display tree. Its parent owns it; everyone else holds plain pointers.
///
/// The origin is at the bottom left and rotation is in degrees clockwise. Children are drawn by
/// z-order and then in the order they were added, those below zero behind their parent. Colour and
/// opacity do not pass to them.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    template <class Kind> Kind* addChild(std::shared_ptr<Kind> child, int zOrder = 0) {
        Kind* added = child.get();
        adopt(std::move(child), zOrder);
        return added;
    }
    template <class Kind, class... Arguments> Kind* add(Arguments&&... arguments) {
        return addChild(std::make_shared<Kind>(std::forward<Arguments>(arguments)...));
    }
    /// Also ends its timers and actions. Safe inside any callback: the node lives to the end of
    /// the frame.
    void removeFromParent();
    void removeAllChildren();
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// Nothing runs on a node until it is on the stage.
    bool isOnStage() const { return stage_ != nullptr; }

    /// Calls `visitor(node, toWindow)` for this node and its descendants, in drawing order,
    /// leaving out what is hidden. The visitor must not change the tree.
    template <class Visitor> void visit(const Transform& parentToWindow, const Visitor& visitor) {
        if (!visible_) {
            return;
        }
        const Transform toWindow = parentToWindow * toParent();
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) {
            (*child)->visit(toWindow, visitor);
        }
        visitor(*this, toWindow);
        for (; child != children_.end(); ++child) {
            (*child)->visit(toWindow, visitor);
        }
    }

    // Place and looks

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The point that stands on the position, as shares of the size.
    void setAnchor(Point anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    Transform toParent() const;
    Transform toWindow() const;
    Point fromWindow(Point at) const { return toWindow().inverse()(at); }
    /// The upright box around the node, in its parent's space.
    Rect boundingBox() const { return toParent()(Rect::of(size_)); }
    /// `at` is in the parent's space.
    bool isHit(Point at) const { return boundingBox().contains(at); }

    /// Draws the node itself, without its children.
    virtual void draw(DrawList& /*list*/, const Transform& /*toWindow*/) const {}

    // Time

    void runAction(Action action);
    void stopAllActions() { actions_.stopAll(); }
    int runningActions() const { return actions_.count(); }

    /// A timer is known by its member callback or its key. 0 s means the next frame.
    template <class Self> void scheduleOnce(void (Self::*callback)(float), float delay) {
        startTimer(keyOf(callback), Timers::Kind::Once, delay, bound(callback));
    }
    void scheduleOnce(std::string key, float delay, Timers::Callback callback) {
        startTimer(std::move(key), Timers::Kind::Once, delay, std::move(callback));
    }
    template <class Self> void schedule(void (Self::*callback)(float), float interval) {
        startTimer(keyOf(callback), Timers::Kind::Repeating, interval, bound(callback));
    }
    template <class Self> void unschedule(void (Self::*callback)(float)) {
        timers_.cancel(keyOf(callback));
    }
    void scheduleUpdate() { updating_ = true; }
    void unscheduleUpdate() { updating_ = false; }
    /// Cancels every timer and the frame update.
    void unscheduleAll();

    /// Holds the node's listeners, its frame update and whatever it has pending. Its children go
    /// on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Touch. Points are in the node's own space.

    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    /// Whether to take a touch that begins here. Only then are the four handlers called.
    virtual bool keepsTouch(Point /*at*/) const { return true; }
    virtual void onTouchBegan(Point /*at*/) {}
    virtual void onTouchMoved(Point /*at*/) {}
    virtual void onTouchEnded(Point /*at*/) {}
    virtual void onTouchCancelled(Point /*at*/) {}
    /// If this node has kept a touch, cancels it for this node alone.
    void letGoOfTouch();

protected:
    void setSize(Size size) { size_ = size; }
    virtual void onEnter() {}
    virtual void update(float /*elapsed*/) {}
    /// Every frame while the tilt sensor is on: the acceleration in g.
    virtual void onTilt(Point /*tilt*/) {}
    void listenToTilt() { hearsTilt_ = true; }

private:
    friend class Director;

    /// Pointers to members of different classes cannot be compared, but their bytes can.
    template <class Self> static std::string keyOf(void (Self::*callback)(float)) {
        return {reinterpret_cast<const char*>(&callback), sizeof callback};
    }
    template <class Self> Timers::Callback bound(void (Self::*callback)(float)) {
        return std::bind_front(callback, static_cast<Self*>(this));
    }

    void startTimer(std::string key, Timers::Kind kind, float seconds, Timers::Callback callback);
    void adopt(std::shared_ptr<Node> child, int zOrder);
    void enter(Director& stage);
    void leave();
    std::uint64_t currentFrame() const;

    Node* parent_ = nullptr;
    Director* stage_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    ActionRunner actions_;
    Timers timers_;

    Point position_;
    Point scale_{1, 1};
    Point anchor_{0.5F, 0.5F};
    Size size_;
    float rotation_ = 0;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    Color color_;
    std::uint8_t opacity_ = kOpaque;
    TouchMode touchMode_ = TouchMode::Deaf;
    bool visible_ = true;
    bool paused_ = false;
    bool updating_ = false;
    bool hearsTilt_ = false;
};

} // namespace engine
