#pragma once

#include "engine/Handle.h"
#include "engine/render/DrawList.h"

#include <SDL.h>

#include <unordered_map>
#include <vector>

namespace engine {

class Director;

/// Draws frames through an SDL renderer: the game's window, scaled to fit and letterboxed.
class Renderer {
public:
    /// `output` must outlive this.
    Renderer(SDL_Renderer& output, Size window);

    /// Starts a frame, black and fitted to the output's present size.
    void clear();
    /// Draws a director's scene over what the frame already has.
    void draw(const Director& director);
    /// The point of the game's window that lies at this pixel of the output.
    Point toWindow(Point pixel) const;

private:
    struct Texture {
        /// The texture goes when its image does.
        std::weak_ptr<const Image> image;
        Handle<SDL_Texture, SDL_DestroyTexture> handle;
        bool opaque = false;
    };

    /// A part of a texture at the size that it is drawn, which a turned copy is kept for while
    /// a frame after another shows it.
    struct Scaled {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        int width = 0;
        int height = 0;
        bool used = false;

        bool isOf(const Scaled& other) const {
            return texture == other.texture && SDL_RectEquals(&source, &other.source) &&
                   width == other.width && height == other.height;
        }
    };

    /// A turned picture, drawn once by SDL's software renderer for every sprite that shows it
    /// the same way: turning is the dearest thing it does. Until a picture is seen turned the same
    /// way twice, it has no handle.
    struct Stamp : Scaled {
        double degrees = 0;
        Handle<SDL_Texture, SDL_DestroyTexture> handle;
        /// Around the unturned picture, enough for any turn.
        SDL_Point margin{};
    };

    /// A picture at the size that it is drawn, ready to be turned, and room to turn it in. SDL's
    /// software renderer would scale it again and make two surfaces for every turned sprite.
    struct Unturned : Scaled {
        std::vector<Uint32> pixels;
        /// Streaming, and large enough for any turn.
        Handle<SDL_Texture, SDL_DestroyTexture> turned;
        int side = 0;
    };

    const Texture& textureOf(const Image& image);
    void draw(const Sprite& sprite);
    static Uint32 turnedFormat(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    void drawTurned(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                    double degrees);
    void makeStamp(Stamp& stamp);
    void turnOnce(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                  double degrees);
    Unturned& unturnedOf(SDL_Texture* texture, const SDL_Rect& source, int width, int height);

    SDL_Renderer* output_;
    Size window_;
    /// SDL's software renderer cuts fractions of pixels off, which would open seams.
    bool wholePixelsOnly_ = false;
    SDL_Rect viewport_{};
    float scale_ = 1;
    DrawList list_;
    std::unordered_map<const Image*, Texture> textures_;
    std::vector<Stamp> stamps_;
    std::vector<Unturned> unturned_;
};

} // namespace engine
