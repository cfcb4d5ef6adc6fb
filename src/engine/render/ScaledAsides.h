#pragma once

#include "engine/Handle.h"
#include "engine/render/SurfaceDrawing.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <unordered_map>
#include <vector>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace engine {

/// Memory of its own for what is kept for a few seconds, given back to the system as soon as it
/// goes rather than left among what the game keeps for longer, where it would stay taken.
template <class T> struct OwnPages {
    using value_type = T;

    OwnPages() = default;
    template <class U> explicit OwnPages(const OwnPages<U>& /*other*/) {}

    T* allocate(std::size_t count) {
#if __has_include(<sys/mman.h>)
        void* pages = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(pages);
#else
        return std::allocator<T>().allocate(count);
#endif
    }

    void deallocate(T* pages, std::size_t count) {
#if __has_include(<sys/mman.h>)
        munmap(pages, count * sizeof(T));
#else
        std::allocator<T>().deallocate(pages, count);
#endif
    }

    template <class U> bool operator==(const OwnPages<U>& /*other*/) const {
        return true;
    }
};

/// A part of a texture at the size that it is drawn.
struct PartAtSize {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    int width = 0;
    int height = 0;

    bool operator==(const PartAtSize& other) const {
        return texture == other.texture && SDL_RectEquals(&source, &other.source) &&
               width == other.width && height == other.height;
    }
};

struct PartAtSizeHash {
    std::size_t operator()(const PartAtSize& part) const;
};

/// Scales `part` as SDL's software renderer scales a picture into a texture of the picture's own
/// format, into `into`, `pitch` bytes a row, straight from the picture's pixels: only where they
/// can be read, as a streaming texture's can. Whether it could.
bool scaleStraight(const PartAtSize& part, void* into, int pitch);

/// Pictures scaled for the frame that draws them, as SDL's software renderer scales them, for a
/// sprite that is drawn at a new size every frame. Such a sprite makes no texture every frame:
/// what one is scaled into serves for the next. A sprite that comes back to its sizes as it grows
/// and shrinks, as a pulsing button or a twinkle does, is scaled once at each size that it has been
/// drawn at before, while frames still come back to it, once it has been shown for a while.
class ScaledAsides {
public:
    /// `output` and `surface` must outlive this.
    ScaledAsides(SDL_Renderer& output, const SurfaceDrawing& surface)
        : output_(&output), surface_(&surface) {}

    /// Once a frame, before it is drawn: drops the sizes that frames have not come back to for a
    /// while, those of pictures that the last frame did not draw at all, as the screen's that has
    /// gone, and all that was made of textures that are gone; and the textures that pictures are
    /// scaled into, once frames have not needed them for a while.
    void age(std::uint64_t frame, const std::function<bool(SDL_Texture*)>& exists,
             const std::function<bool(SDL_Texture*)>& shown);

    /// `part` scaled whole, in the top left corner of a texture of `format` that SDL draws from.
    SDL_Texture* drawable(const PartAtSize& part, Uint32 format);
    /// The same in pixels that can be read, to be drawn without SDL, where SDL lends the picture's.
    /// One to `keep` is kept at each size that frames come back to.
    std::optional<Pixels> readable(const PartAtSize& part, Uint32 format, bool keep);

    /// How many pictures have been kept at a size that they came back to.
    std::size_t made() const { return made_; }
    /// How many of those were dropped without being drawn from after the frame that made them.
    std::size_t madeInVain() const { return inVain_; }

private:
    /// A texture that one picture after another is scaled into, the one that it holds, and the
    /// last frame that scaled one.
    struct Room {
        Handle<SDL_Texture, SDL_DestroyTexture> texture;
        PartAtSize holds;
        std::uint64_t used = 0;
    };
    /// A picture scaled into pixels of ours, and the frames that made it and last drew it.
    struct Scaled {
        std::vector<Uint32, OwnPages<Uint32>> pixels;
        Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
        std::uint64_t made = 0;
        std::uint64_t drawn = 0;

        Pixels readable(int width) const {
            return {.pixels = pixels.data(), .pitch = width * 4, .format = format};
        }
    };

    /// Makes `room`'s texture, of `format`, large enough for `part`, and forgets what it holds if
    /// it makes it anew.
    void makeRoom(Room& room, Uint32 format, const PartAtSize& part);
    /// Scales `part` as SDL does into `into`'s pixels, of `format`, and whether it could.
    bool scaleInto(Scaled& into, const PartAtSize& part, Uint32 format);

    SDL_Renderer* output_;
    const SurfaceDrawing* surface_;
    /// By pixel format.
    std::unordered_map<Uint32, Room> drawable_;
    /// What one picture after another is scaled into, and the one that it holds.
    Scaled passing_;
    PartAtSize passingHolds_;
    std::unordered_map<PartAtSize, Scaled, PartAtSizeHash> kept_;
    /// The first of the frames in a row that have shown each picture, since it was first scaled.
    std::unordered_map<SDL_Texture*, std::uint64_t> shownSince_;
    /// The frames that have had a picture scaled at a size: how many, and the last.
    struct Sightings {
        int frames = 0;
        std::uint64_t last = 0;
    };
    /// By each picture at each size.
    std::unordered_map<PartAtSize, Sightings, PartAtSizeHash> scaledIn_;
    std::int64_t keptPixels_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t made_ = 0;
    std::size_t inVain_ = 0;
};

} // namespace engine
