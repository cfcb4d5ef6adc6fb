#pragma once

#include "engine/time/Tick.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;

/// One running of an action on a node.
struct Playback {
    Node& node;
    /// Can be set from inside the action, by a callback that stops it or removes the node.
    bool stopped = false;
};

/// Something that happens to a node over time. Actions.h has the kinds.
class TimedAction {
public:
    virtual ~TimedAction() = default;

    /// Takes its starting values from the node. May be called again, to repeat.
    virtual void start(Node& node) = 0;
    /// Once the action is done, answers with the part of `seconds` that it did not need.
    virtual std::optional<double> advance(Playback& playback, double seconds) = 0;
};

using Action = std::unique_ptr<TimedAction>;

/// The actions of one node, stepped in the order in which they were started.
class ActionRunner {
public:
    void start(Node& node, Action action, std::uint64_t frame);
    void stopAll();
    int count() const;
    bool empty() const { return runs_.empty(); }

    /// Holds what is running, and whatever joins it. An action that finds none runs on time.
    void hold() { held_ = true; }
    void release() { held_ = false; }

    void advance(Tick tick);

private:
    struct Run {
        Action action;
        Playback playback;
        std::uint64_t startFrame;
    };

    /// A stopped run stays until the end of the next step, since it may be the one executing.
    std::vector<std::unique_ptr<Run>> runs_;
    bool held_ = false;
};

} // namespace engine
