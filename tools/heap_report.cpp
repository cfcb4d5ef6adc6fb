// Tells what the C library's allocator holds in a program, loaded into it with LD_PRELOAD. Four
// times a second it writes, in the file that PLOVIX_HEAP_REPORT names, what the program has
// allocated and not freed, and what the allocator keeps free, each eight bytes in the machine's
// order, where another program can read them at any time. Without that variable it does nothing.

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace {

struct Report {
    /// Allocated and not freed, in bytes, on the heap and in blocks of their own.
    std::atomic<std::uint64_t> inUse;
    /// What the allocator has taken from the system and keeps free.
    std::atomic<std::uint64_t> heldFree;
};

Report* MapReport() {
    const char* path = std::getenv("PLOVIX_HEAP_REPORT");
    if (path == nullptr) {
        return nullptr;
    }
    const int file = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        return nullptr;
    }
    void* mapped = MAP_FAILED;
    if (ftruncate(file, sizeof(Report)) == 0) {
        mapped = mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    }
    close(file);
    return mapped == MAP_FAILED ? nullptr : static_cast<Report*>(mapped);
}

/// Started when the library is loaded, and ended with the program.
[[maybe_unused]] const bool reporting = [] {
    Report* report = MapReport();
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
