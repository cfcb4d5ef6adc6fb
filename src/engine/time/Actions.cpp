/*
 * Builds the actions that `ActionRunner` steps. Nearly all are a `Tween`: its plan reads the node
 * when the action starts and returns the function that places the node for a given share of the
 * way. `Sequence` and `Together` combine other actions and pass on the time these leave over. An
 * empty answer from `advance` means that the action is still running, and a number, even 0, that
 * it is done.
 */
#include "engine/time/Actions.h"

#include "engine/scene/FillBar.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// Carries a node from how it is at the start to how it should be at the end.
class Tween final : public TimedAction {
public:
    /// Puts the node where it belongs when this share of the way is done.
    using Apply = std::function<void(Node&, float share)>;
    using Plan = std::function<Apply(Node&)>;

    Tween(float duration, Easing easing, Plan plan)
        : duration_(duration), easing_(easing), plan_(std::move(plan)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        // Planned anew at every start, so a repeated action sets out from where the node is by
        // then.
        apply_ = plan_(node);
    }

    std::optional<double> advance(Playback& playback, double seconds) override {
        elapsed_ += seconds;
        // A duration of 0 does not get past this test, so the division below is never by nought.
        if (elapsed_ < duration_ - kTimeSlack) {
            apply_(playback.node, easing_(static_cast<float>(elapsed_ / duration_)));
            return std::nullopt;
        }
        // The share is exactly 1 here, whatever the easing would make of it, so the node ends on
        // its target.
        apply_(playback.node, 1);
        // The slack can end a tween early, at 0.99995 s of 1 s for instance, and the time left
        // must not be negative.
        return std::max(0.0, elapsed_ - duration_);
    }

private:
    double duration_;
    Easing easing_;
    Plan plan_;
    Apply apply_;
    double elapsed_ = 0;
};

/// Runs its steps one after the other, a number of times.
class Sequence final : public TimedAction {
public:
    Sequence(std::vector<Action> steps, int times) : steps_(std::move(steps)), times_(times) {}

    void start(Node& node) override {
        done_ = 0;
        current().start(node);
    }

    std::optional<double> advance(Playback& playback, double seconds) override {
        std::optional<double> left = current().advance(playback, seconds);
        // `done_` counts single steps over all rounds: two steps run three times end at 6. If a
        // delay of 0.1 s gets ticks of 0.04 s, it ends in the third with 0.02 s left, and the next
        // step starts and uses them at once. Once `stopped` is set the node may be gone, so no
        // further step starts on it. A step that takes no time and repeats forever would never
        // leave this loop.
        while (left && !playback.stopped && ++done_ < steps_.size() * times_) {
            current().start(playback.node);
            left = current().advance(playback, *left);
        }
        return left;
    }

private:
    // `steps_` must not be empty, or this would divide by nought.
    TimedAction& current() { return *steps_[done_ % steps_.size()]; }

    std::vector<Action> steps_;
    std::size_t times_;
    std::size_t done_ = 0;
};

class Together final : public TimedAction {
public:
    Together(Action first, Action second) : parts_{{{std::move(first)}, {std::move(second)}}} {}

    void start(Node& node) override {
        for (Part& part : parts_) {
            part.done = false;
            part.action->start(node);
        }
    }

    std::optional<double> advance(Playback& playback, double seconds) override {
        double least = seconds;
        for (Part& part : parts_) {
            if (!part.done && !playback.stopped) {
                const std::optional<double> left = part.action->advance(playback, seconds);
                part.done = left.has_value();
                // The part that ends last decides what is left: 0.03 s and 0.01 s give 0.01 s.
                // Parts that ended in an earlier tick no longer count.
                least = std::min(least, left.value_or(0));
            }
        }
        return std::ranges::all_of(parts_, &Part::done) ? std::optional(least) : std::nullopt;
    }

private:
    struct Part {
        Action action;
        bool done = false;
    };
    std::array<Part, 2> parts_;
};

Action tween(float seconds, Easing easing, Tween::Plan plan) {
    return std::make_unique<Tween>(seconds, easing, std::move(plan));
}

Action instant(std::function<void(Node&)> effect) {
    // With no duration, the effect runs once, in the first `advance` and not in `start`, and all
    // of the tick's time is left for the next step.
    return tween(0, ease::linear, [effect = std::move(effect)](Node&) {
        return [effect](Node& node, float) { effect(node); };
    });
}

/// Whatever else moves the node on the way shifts the whole path along.
Tween::Apply travel(Point from, Point to, float arc = 0) {
    return [from, to, arc, last = from](Node& node, float share) mutable {
        // On a path from (0, 0) to (100, 0), a node left at (50, 0) and found at (50, 10) moves
        // the path to run from (0, 10) to (100, 10).
        const Point shift = node.position() - last;
        from = from + shift;
        to = to + shift;
        // The arc adds nothing at either end and exactly `arc` halfway, as 4 * 0.5 * 0.5 is 1.
        last = {std::lerp(from.x, to.x, share),
                std::lerp(from.y, to.y, share) + 4 * arc * share * (1 - share)};
        node.setPosition(last);
    };
}

Tween::Apply turn(float from, float to) {
    return [=](Node& node, float share) { node.setRotation(std::lerp(from, to, share)); };
}

/// Whatever else turns the node on the way turns the whole path along. `last` is where the node
/// stands at the start, which may lie whole turns away from `from`.
Tween::Apply turnAlong(float from, float to, float last) {
    return [=](Node& node, float share) mutable {
        const float shift = node.rotation() - last;
        from += shift;
        to += shift;
        last = std::lerp(from, to, share);
        node.setRotation(last);
    };
}

Action stretch(float seconds, float scaleX, float scaleY, Easing easing) {
    return tween(seconds, easing, [=](Node& start) {
        return [=, x = start.scaleX(), y = start.scaleY()](Node& node, float share) {
            node.setScale(std::lerp(x, scaleX, share), std::lerp(y, scaleY, share));
        };
    });
}

std::uint8_t blend(std::uint8_t from, std::uint8_t to, float share) {
    // Rounds to the nearest, so halfway from 0 to 255 is 128. The share must stay within 0 and 1,
    // or the result may not fit; fades and tints are therefore linear.
    return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share)));
}

} // namespace

Action moveTo(float seconds, Point target, Easing easing) {
    return tween(seconds, easing, [=](Node& node) { return travel(node.position(), target); });
}

Action moveBy(float seconds, Point offset) {
    return jumpBy(seconds, offset, 0);
}

Action jumpBy(float seconds, Point offset, float height) {
    return tween(seconds, ease::linear, [=](Node& node) {
        return travel(node.position(), node.position() + offset, height);
    });
}

Action scaleTo(float seconds, float scale, Easing easing) {
    return stretch(seconds, scale, scale, easing);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return stretch(seconds, scaleX, scaleY, ease::linear);
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, ease::linear, [=](Node& node) {
        // From 350 to 10 degrees the remainder of -340 is 20, so the turn runs from -10 to 10 and
        // not back through 340 degrees.
        return turn(degrees - std::remainder(degrees - node.rotation(), 360.0F), degrees);
    });
}

Action rotateBy(float seconds, float degrees, Easing easing) {
    return tween(seconds, easing, [=](Node& node) {
        // Within a turn of nought, so that turning forever keeps the angle small.
        const float from = std::fmod(node.rotation(), 360.0F);
        // A node at 725 degrees sets out from 5. The last argument must be the real 725, or the
        // first step would take the 720 between them for a turn by something else and add it back.
        return turnAlong(from, from + degrees, node.rotation());
    });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, ease::linear, [=](Node& start) {
        return [=, from = start.opacity()](Node& node, float share) {
            node.setOpacity(blend(from, opacity, share));
        };
    });
}

Action tintTo(float seconds, Color color) {
    return tween(seconds, ease::linear, [=](Node& start) {
        return [=, from = start.color()](Node& node, float share) {
            node.setColor({blend(from.red, color.red, share), blend(from.green, color.green, share),
                           blend(from.blue, color.blue, share)});
        };
    });
}

Action progressTo(float seconds, float percentage) {
    return tween(seconds, ease::linear, [=](Node& node) {
        // Throws `std::bad_cast` when the action starts on a node of another kind.
        auto& bar = dynamic_cast<FillBar&>(node);
        return [&bar, percentage, from = bar.percentage()](Node&, float share) {
            bar.setPercentage(std::lerp(from, percentage, share));
        };
    });
}

Action delay(float seconds) {
    return tween(seconds, ease::linear, [](Node&) { return [](Node&, float) {}; });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant(&Node::removeFromParent);
}

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps), 1);
}

Action together(Action first, Action second) {
    return std::make_unique<Together>(std::move(first), std::move(second));
}

Action repeat(int times, Action action) {
    std::vector<Action> steps;
    // Pushed, because an initializer list would have to copy the action, which can only be moved.
    steps.push_back(std::move(action));
    return std::make_unique<Sequence>(std::move(steps), times);
}

Action forever(Action action) {
    // Not endless, but an action of a sixtieth of a second would go on for over a year.
    return repeat(std::numeric_limits<int>::max(), std::move(action));
}

} // namespace engine
