#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <vector>

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Follows the one finger: asks the listeners front to back when it comes down, and tells only
/// those that kept the touch where it goes.
class Touches {
public:
    void dispatch(Node& root, TouchPhase phase, Point at);
    /// Cancels the touch where the finger was last seen.
    void cancel();
    /// Cancels the touch for one of its keepers.
    void cancelFor(Node& keeper);
    /// Nobody hears any more of this touch.
    void forget() { keepers_.clear(); }

private:
    void begin(Node& root);

    std::vector<std::shared_ptr<Node>> keepers_;
    Point finger_;
};

} // namespace engine
