/*
 * Draws frames with SDL's software renderer into a surface that one Target owns and reuses, to be
 * read back as pixels or saved as a PNG.
 */
#include "engine/render/Canvas.h"

#include "engine/Error.h"
#include "engine/render/Renderer.h"

#include <SDL_image.h>

namespace engine {
namespace {

template <class Object> Object* checked(Object* made) {
    if (made == nullptr) {
        throw Error(std::string("cannot draw into memory: ") + SDL_GetError());
    }
    return made;
}

} // namespace

struct Canvas::Target {
    explicit Target(Size size)
        : surface(checked(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                                         static_cast<int>(size.height), 32,
                                                         SDL_PIXELFORMAT_ARGB8888))),
          output(checked(SDL_CreateSoftwareRenderer(surface.get()))),
          renderer(*output, size, SDL_PIXELFORMAT_UNKNOWN, [this] { return surface.get(); }) {}

    // The order matters: each member is made from those above it, and they are destroyed from the
    // last to the first.
    Handle<SDL_Surface, SDL_FreeSurface> surface;
    Handle<SDL_Renderer, SDL_DestroyRenderer> output;
    Renderer renderer;
};

Canvas::Canvas(Size size) : target_(std::make_unique<Target>(size)) {}

Canvas::~Canvas() = default;

void Canvas::draw(const Director& director) {
    target_->renderer.startFrame();
    target_->renderer.draw(director);
    target_->renderer.finishFrame();
    // SDL may queue drawing commands, so without this `pixels` could read a surface that lacks the
    // last of them.
    SDL_RenderFlush(target_->output.get());
}

std::span<const std::uint32_t> Canvas::pixels() const {
    const SDL_Surface& surface = *target_->surface;
    // At 32 bits a pixel SDL pads no row, so width times height covers the surface.
    return {static_cast<const std::uint32_t*>(surface.pixels),
            static_cast<std::size_t>(surface.w) * surface.h};
}

void Canvas::savePng(const std::string& file) const {
    if (IMG_SavePNG(target_->surface.get(), file.c_str()) != 0) {
        throw Error("cannot write " + file + ": " + SDL_GetError());
    }
}

} // namespace engine
