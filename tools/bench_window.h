#pragma once

#include <sys/types.h>

#include <array>
#include <string>
#include <vector>

namespace plovix {

/// A row with one measure for each screen size.
struct WindowRow {
    std::string what;
    std::array<std::string, 2> measured;
    /// None if it only shows what it measures.
    std::string goal;
    bool met;
};

struct WindowTable {
    /// The screens, and the size at which the game's window fits each.
    std::array<std::string, 2> screens;
    std::vector<WindowRow> rows;
};

/// The most memory that a process has held at once, in megabytes.
double PeakMegabytes(pid_t process);

/// Plays the real game in its own window, each screen size under an X server of its own, and
/// weighs what it costs on each screen against a bare window that presents as often beside it.
WindowTable MeasureRealWindows();

} // namespace plovix
