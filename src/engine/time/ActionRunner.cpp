/*
 * Steps a node's actions by index over a list that callbacks may extend. Stopping only marks a
 * run; `advance` erases the marked ones after its loop, so an action is not destroyed while it
 * executes.
 */
#include "engine/time/ActionRunner.h"

#include <algorithm>

namespace engine {

void ActionRunner::start(Node& node, Action action, std::uint64_t frame) {
    if (held_ && count() == 0) {
        held_ = false;
    }
    action->start(node);
    runs_.push_back(std::make_unique<Run>(Run{std::move(action), {node}, frame}));
}

void ActionRunner::stopAll() {
    for (const auto& run : runs_) {
        run->playback.stopped = true;
    }
}

int ActionRunner::count() const {
    return static_cast<int>(
        std::ranges::count_if(runs_, [](const auto& run) { return !run->playback.stopped; }));
}

void ActionRunner::advance(Tick tick) {
    // By index, because a callback may start further actions.
    for (std::size_t i = 0; i < runs_.size() && !held_; ++i) {
        // Stays valid when a callback makes `runs_` grow, because each run has its own allocation.
        Run& run = *runs_[i];
        if (!run.playback.stopped && run.startFrame != tick.frame &&
            run.action->advance(run.playback, tick.seconds)) {
            run.playback.stopped = true;
        }
    }
    std::erase_if(runs_, [](const auto& run) { return run->playback.stopped; });
}

} // namespace engine
