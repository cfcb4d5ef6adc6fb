// Counts the textures that a program asks SDL for, loaded into it with LD_PRELOAD. The count is
// kept in the file that PLOVIX_TEXTURE_COUNT names, eight bytes in the machine's order, where
// another program can read it at any time; without that variable nothing is counted.

#include <SDL.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

using Count = std::atomic<std::uint64_t>;

Count* MapCount() {
    const char* path = std::getenv("PLOVIX_TEXTURE_COUNT");
    if (path == nullptr) {
        return nullptr;
    }
    const int file = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        return nullptr;
    }
    void* mapped = MAP_FAILED;
    if (ftruncate(file, sizeof(Count)) == 0) {
        mapped = mmap(nullptr, sizeof(Count), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    }
    close(file);
    return mapped == MAP_FAILED ? nullptr : static_cast<Count*>(mapped);
}

/// Made when the library is loaded, before the program can make a texture.
Count* const made = MapCount();

void CountOne() {
    if (made != nullptr) {
        made->fetch_add(1, std::memory_order_relaxed);
    }
}

/// SDL's own function of this name, which ours stands in front of.
template <typename Function> Function* Sdls(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// Calls that SDL makes inside itself do not come here, so a texture made from a surface is
// counted once.

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    static const auto create = Sdls<decltype(SDL_CreateTexture)>("SDL_CreateTexture");
    CountOne();
    return create(renderer, format, access, w, h);
}

SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    static const auto create =
        Sdls<decltype(SDL_CreateTextureFromSurface)>("SDL_CreateTextureFromSurface");
    CountOne();
    return create(renderer, surface);
}
