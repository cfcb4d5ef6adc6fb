/*
 * Collects the timers that are due in a tick and then runs their callbacks, which may start or
 * cancel timers freely. The shared pointers in `due` keep a timer alive while its own callback
 * cancels it.
 */
#include "engine/time/Timers.h"

#include <algorithm>

namespace engine {

void Timers::start(std::string key, Kind kind, float seconds, Callback callback,
                   std::uint64_t frame) {
    if (pending_.empty()) {
        held_ = false;
    }
    const auto same = std::ranges::find(pending_, key, &Timer::key);
    if (same == pending_.end()) {
        pending_.push_back(std::make_shared<Timer>(
            Timer{std::move(key), kind, seconds, std::move(callback), frame}));
    } else if ((*same)->kind == Kind::Repeating) {
        (*same)->interval = seconds;
    }
}

void Timers::cancel(const std::string& key) {
    std::erase_if(pending_, [&](const auto& timer) { return timer->key == key; });
}

void Timers::cancelAll() {
    pending_.clear();
}

void Timers::advance(Tick tick) {
    if (held_) {
        return;
    }
    std::vector<std::shared_ptr<Timer>> due;
    for (const auto& timer : pending_) {
        if (timer->startFrame == tick.frame) {
            continue;
        }
        timer->elapsed += tick.seconds;
        if (timer->elapsed >= timer->interval - kTimeSlack) {
            due.push_back(timer);
        }
    }

    // What is due runs even if an earlier callback pauses the node, but not if it cancels it.
    for (const auto& timer : due) {
        // Looks for the timer itself and not its key, which may by now belong to a new one.
        const auto place = std::ranges::find(pending_, timer);
        if (place == pending_.end()) {
            continue;
        }
        const double elapsed = timer->elapsed;
        if (timer->kind == Kind::Once) {
            // Erased before the callback, which can then start the same key again.
            pending_.erase(place);
        } else {
            // An interval of 0.1 s that fires at 0.12 s carries 0.02 s over. The cap keeps
            // intervals shorter than a tick from piling up time.
            timer->elapsed = std::min(elapsed - timer->interval, tick.seconds);
        }
        timer->callback(static_cast<float>(elapsed));
    }
}

} // namespace engine
