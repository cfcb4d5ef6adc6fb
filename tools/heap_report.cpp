// Tells what the C library's allocator holds in a program, loaded into it with LD_PRELOAD. Four
// times a second it writes, in the file that PLOVIX_HEAP_REPORT names, what the program has
// allocated and not freed, and what the allocator keeps free, each eight bytes in the machine's
// order, where another program can read them at any time. Without that variable it does nothing.

#include "shared_figures.h"

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace {

struct Report {
    /// Allocated and not freed, in bytes, on the heap and in blocks of their own.
    std::atomic<std::uint64_t> inUse;
    /// What the allocator has taken from the system and keeps free.
    std::atomic<std::uint64_t> heldFree;
};

/// Started when the library is loaded, and ended with the program.
[[maybe_unused]] const bool reporting = [] {
    Report* report = plovix::MapSharedFigures<Report>("PLOVIX_HEAP_REPORT");
    if (report == nullptr) {
        return false;
    }
    std::thread([report] {
        for (;;) {
            const struct mallinfo2 figures = mallinfo2();
            report->inUse.store(figures.uordblks + figures.hblkhd, std::memory_order_relaxed);
            report->heldFree.store(figures.fordblks, std::memory_order_relaxed);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }).detach();
    return true;
}();

} // namespace
