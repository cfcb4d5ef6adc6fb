#pragma once

#include "engine/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameChanges.h"
#include "engine/render/KeptCopies.h"
#include "engine/render/SurfaceDrawing.h"

#include <SDL.h>

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class Director;

/// Draws frames through an SDL renderer: the game's window, scaled to fit and letterboxed. A frame
/// that shows what the last one showed is not drawn at all, and where the output keeps its
/// pixels, as a software renderer's does, only what changed is drawn again.
class Renderer {
public:
    /// `output` must outlive this. Where its pixel format is known, opaque pictures are kept in it.
    /// Where its surface is known, pictures are blended onto it without SDL where that is quicker.
    Renderer(SDL_Renderer& output, Size window, Uint32 outputFormat = SDL_PIXELFORMAT_UNKNOWN,
             SurfaceDrawing::Surface surface = {});

    /// Starts a frame, fitted to the output's present size.
    void startFrame();
    /// Puts a director's scene over what the frame already has.
    void draw(const Director& director);
    /// Draws the frame, and says which parts of the output it changed: none at all if it looks
    /// like the last one.
    std::span<const SDL_Rect> finishFrame();
    /// Draws the next frame whole, as when the output has lost what it showed.
    void forget() { whole_ = true; }

    /// The point of the game's window that lies at this pixel of the output.
    Point toWindow(Point pixel) const;
    /// How many copies the software renderer has made of pictures, to scale or turn them.
    std::size_t copiesMade() const { return copies_ ? copies_->made() : 0; }
    /// How many of those were dropped without being drawn from after the frame that made them.
    std::size_t copiesMadeInVain() const { return copies_ ? copies_->madeInVain() : 0; }

private:
    struct Texture {
        /// The texture goes when its image does.
        std::weak_ptr<const Image> image;
        Handle<SDL_Texture, SDL_DestroyTexture> handle;
        bool opaque = false;
        /// How far from its middle the picture has anything to show, in its own pixels: a round
        /// one turned any way covers no more than a circle.
        float radius = 0;
        std::uint64_t serial = 0;
    };

    const Texture& textureOf(const Image& image);
    Drawn planned(const Sprite& sprite);
    SDL_Rect reachOf(const SDL_FRect& target, double degrees, float radius) const;
    void put(const Drawn& drawn);
    /// Draws an unscaled, unturned picture onto the output's surface itself, as SDL would, and
    /// whether it could.
    bool drawnOurselves(const Drawn& drawn);

    SDL_Renderer* output_;
    Size window_;
    /// SDL's software renderer, which cuts fractions of pixels off, where they would open seams.
    /// It keeps what it drew, and copies of what it would otherwise scale and turn again.
    /// Draws some pictures onto the software renderer's surface itself, where it is known.
    SurfaceDrawing surfaceDrawing_;
    std::optional<KeptCopies> copies_;

    SDL_Point outputSize_{};
    SDL_Rect viewport_{};
    float scale_ = 1;
    bool whole_ = true;
    /// Whether the frame is being drawn whole, with nothing to clip it.
    bool drawingWhole_ = false;
    DrawList list_;
    std::unordered_map<const Image*, Texture> textures_;
    std::uint64_t textureCount_ = 0;
    std::vector<Drawn> frame_;
    std::vector<Drawn> shown_;
    std::vector<SDL_Rect> changed_;
};

} // namespace engine
