#pragma once

#include "engine/Handle.h"
#include "engine/render/ScaledAsides.h"
#include "engine/render/SurfaceDrawing.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
#include <vector>

namespace engine {

/// What SDL's software renderer would otherwise redo for every sprite of every frame: a picture
/// scaled to the size that it is drawn, and turned. Each copy is made as SDL would make it, so
/// that drawing from it gives the very same pixels. A copy is made only where it will serve: for a
/// picture that several frames have drawn at one size, and that has not been growing or
/// shrinking. Until then SDL draws it, and what is made to draw it serves again for the next.
class KeptCopies {
public:
    /// `output` and `surface` must outlive this. Plain copies are kept in `outputFormat`, unless it
    /// is unknown, so that they are drawn without being converted, and copied straight onto the
    /// output's surface where it is known.
    KeptCopies(SDL_Renderer& output, Uint32 outputFormat, SurfaceDrawing& surface)
        : output_(&output), outputFormat_(outputFormat), surface_(&surface),
          asides_(output, surface) {}

    /// Once a frame, before it is planned: drops what the last frame did not show, but for copies
    /// made, which wait a few seconds for their picture to come back to their size while it is
    /// shown at others; and all that was made of textures that are gone. `shown`: whether the
    /// last frame drew a texture at all.
    void age(const std::function<bool(SDL_Texture*)>& exists,
             const std::function<bool(SDL_Texture*)>& shown);
    /// Keeps what a frame shows this way, whether or not it is drawn again.
    void keep(SDL_Texture* texture, const SDL_Rect& source, SDL_Rect target, double degrees,
              bool plain);

    /// Whether a texture has every pixel of `source`.
    static bool holds(SDL_Texture* texture, const SDL_Rect& source);
    /// Whether SDL scales a picture drawn here on its own first, as a copy would, rather than
    /// only the part of it that `clip` lets through.
    static bool scalesWhole(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                            SDL_Point outputSize, const SDL_Rect& clip);
    /// Whether a texture's plain copies are of another format.
    bool converts(SDL_Texture* texture) const;
    /// Draws a part of a texture at the size of `target`, in the viewport. A `plain` one is
    /// copied as it is, untinted and unblended. `uncut`: nothing clips the output.
    void drawScaled(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                    bool plain, bool uncut);
    /// Draws a part of a texture turned about the middle of `target`, in the viewport.
    void drawTurned(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                    double degrees);

    /// How many copies have been made since the start, which a frame like the last makes none of.
    std::size_t made() const { return made_ + asides_.made(); }
    /// How many of those were dropped without being drawn from after the frame that made them.
    std::size_t madeInVain() const { return inVain_ + asides_.madeInVain(); }

private:
    using Key = PartAtSize;
    struct TurnedKey : Key {
        double degrees = 0;

        bool operator==(const TurnedKey& other) const {
            return Key::operator==(other) && degrees == other.degrees;
        }
    };
    struct Hash : PartAtSizeHash {
        using PartAtSizeHash::operator();
        std::size_t operator()(const TurnedKey& key) const;
    };

    static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

    /// What a copy is wanted for: the last frame that showed it, and those that drew it, and how
    /// many had drawn it by the one that made it.
    struct Seen {
        std::uint64_t last = 0;
        std::uint64_t drawn = kNever;
        int draws = 0;
        /// 0 while no copy is made.
        int drawsWhenMade = 0;
    };

    /// A picture at the size that it is drawn, which has no handle until it is worth making.
    struct Scaled {
        Handle<SDL_Texture, SDL_DestroyTexture> handle;
        Seen seen;
    };

    /// A picture that SDL turns by rules of its own, turned once for every sprite that shows it
    /// the same way: turning is the dearest thing that it does. Until a picture is seen turned the
    /// same way twice, it has no handle.
    struct Stamp {
        Handle<SDL_Texture, SDL_DestroyTexture> handle;
        /// Around the unturned picture, enough for any turn.
        SDL_Point margin{};
        Seen seen;
    };

    /// The picture turned one way, kept while a frame shows it so, and then turned another way.
    struct Turned {
        /// Streaming, and large enough for any turn.
        Handle<SDL_Texture, SDL_DestroyTexture> texture;
        double degrees = std::numeric_limits<double>::quiet_NaN();
        Seen seen;
    };

    /// A picture at the size that it is drawn, ready to be turned, and its turns: as many as one
    /// frame shows at once, each turned once however often it is drawn. SDL would scale the picture
    /// again and make two surfaces for every turned sprite. It has no pixels until they are worth
    /// making.
    struct Unturned {
        std::vector<Uint32> pixels;
        int side = 0;
        Uint32 format = 0;
        std::vector<Turned> turns;
        Seen seen;
    };

    /// Where a target in the viewport lies on the output.
    SDL_Point onOutput(const SDL_Rect& target) const;
    /// Draws a part of a copy unscaled at a target in the viewport, tinted and blended as the copy
    /// is set to be, without SDL where it can be.
    void put(SDL_Texture* copy, const SDL_Rect& part, const SDL_Rect& target);
    void makeStamp(const TurnedKey& key, Stamp& stamp);
    /// Turns a picture by our own rules, as SDL would, and whether it could.
    bool turnOurselves(const Key& key, const SDL_Rect& target, double degrees);
    /// Whether a picture has kept its sizes for a while.
    bool steady(const Key& key) const;
    /// Whether a copy is worth making in this frame: earlier frames have drawn what it is for,
    /// and its picture has kept its sizes for a while.
    bool worthMaking(const Key& key, const Seen& seen) const;
    /// The same for a scaled copy, which saves less: only a large picture's is worth making.
    bool worthScaling(const Key& key, const Seen& seen) const;
    /// Notes that a frame shows a part of a texture at the size of `key`, at which the frame
    /// before did not show it if `newSize`.
    void shown(const Key& key, bool newSize);
    /// Marks a copy as drawn in this frame.
    void drew(Seen& seen) const;
    /// Notes that a copy is made in this frame, to be drawn from.
    void noteMade(Seen& seen);
    /// `key`'s part of its texture, scaled to its size and put in `format` just as SDL would do
    /// both, in a texture whose pixels can be read, made straight from the picture's pixels with
    /// nothing in between: none where they cannot be read.
    Handle<SDL_Texture, SDL_DestroyTexture> copiedStraight(const Key& key, Uint32 format);
    /// `made`, which SDL has drawn into, or a copy of it whose pixels can be read, where they can.
    Handle<SDL_Texture, SDL_DestroyTexture> readable(Handle<SDL_Texture, SDL_DestroyTexture> made);
    /// Scales `key`'s part of its texture as SDL scales it before turning it.
    void scaleForTurning(const Key& key, Unturned& into);
    /// Gives `turned` a streaming texture of `format`, at least `side` pixels square, turned no
    /// way yet.
    void fit(Turned& turned, Uint32 format, int side);
    /// A texture of `format` that `key`'s part of its texture is scaled into, as SDL scales it.
    Handle<SDL_Texture, SDL_DestroyTexture> scaledCopy(const Key& key, Uint32 format);
    /// A texture of the output's format that a part of `texture` is copied into as it is.
    Handle<SDL_Texture, SDL_DestroyTexture> convertedCopy(SDL_Texture* texture,
                                                          const SDL_Rect* source);

    SDL_Renderer* output_;
    Uint32 outputFormat_;
    SurfaceDrawing* surface_;
    std::unordered_map<Key, Scaled, Hash> scaled_;
    /// Opaque pictures in the output's format.
    std::unordered_map<Key, Scaled, Hash> converted_;
    std::unordered_map<TurnedKey, Stamp, Hash> stamps_;
    std::unordered_map<Key, Unturned, Hash> unturned_;
    /// A picture turned in one frame only, as one that grows or shrinks as it turns is, and the
    /// texture that it is turned into. Both serve again for the next such picture.
    Unturned passing_;
    Key passingKey_;
    /// Pictures scaled for a frame, to be turned, cut or drawn without SDL.
    ScaledAsides asides_;
    /// The first frame that showed a part of a texture, the last that showed it at a size that
    /// the frame before had not, if any did, and the last that showed it. A picture that grows,
    /// shrinks or squashes as it moves is copied at none of its sizes: each would serve for a frame
    /// or two, and SDL scales it as well without.
    struct Sizes {
        std::uint64_t first = 0;
        std::uint64_t resized = kNever;
        std::uint64_t shown = 0;
    };
    /// By the part of a texture at whatever size.
    std::unordered_map<Key, Sizes, Hash> sizes_;
    /// Counts the frames that have been aged.
    std::uint64_t frame_ = 0;
    std::size_t made_ = 0;
    std::size_t inVain_ = 0;
};

} // namespace engine
