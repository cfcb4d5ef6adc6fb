#pragma once

#include "engine/time/Tick.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The timers of one node, each known by a key.
class Timers {
public:
    using Callback = std::function<void(float elapsed)>;
    enum class Kind { Once, Repeating };

    /// A key that is already pending gets no second timer: a repeating timer takes the new
    /// interval, a one-shot keeps its time.
    void start(std::string key, Kind kind, float seconds, Callback callback, std::uint64_t frame);
    void cancel(const std::string& key);
    void cancelAll();
    bool empty() const { return pending_.empty(); }

    /// Holds what is pending, and whatever joins it. A timer that finds none pending runs on time.
    void hold() { held_ = true; }
    void release() { held_ = false; }

    void advance(Tick tick);

private:
    struct Timer {
        std::string key;
        Kind kind;
        double interval;
        Callback callback;
        std::uint64_t startFrame;
        double elapsed = 0;
    };

    std::vector<std::shared_ptr<Timer>> pending_;
    bool held_ = false;
};

} // namespace engine
