#pragma once

// Figures that a library loaded into a program keeps where another program can read them at any
// time: in a file that the program's environment names, mapped into both.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace plovix {

/// `Figures` in the file that the variable `name` names, or none if it names none or the file
/// cannot be made.
template <class Figures> Figures* MapSharedFigures(const char* name) {
    const char* path = std::getenv(name);
    if (path == nullptr) {
        return nullptr;
    }
    const int file = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        return nullptr;
    }
    void* mapped = MAP_FAILED;
    if (ftruncate(file, sizeof(Figures)) == 0) {
        mapped = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    }
    close(file);
    return mapped == MAP_FAILED ? nullptr : static_cast<Figures*>(mapped);
}

} // namespace plovix
