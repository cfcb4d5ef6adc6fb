// Counts the textures that a program asks SDL for, loaded into it with LD_PRELOAD. The count is
// kept in the file that PLOVIX_TEXTURE_COUNT names, eight bytes in the machine's order, where
// another program can read it at any time; without that variable nothing is counted.

#include "shared_figures.h"

#include <SDL.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdint>

namespace {

using Count = std::atomic<std::uint64_t>;

/// Made when the library is loaded, before the program can make a texture.
Count* const made = plovix::MapSharedFigures<Count>("PLOVIX_TEXTURE_COUNT");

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
