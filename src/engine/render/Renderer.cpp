/*
 * Turns the scenes of directors into SDL drawing, one frame at a time. startFrame fits the window
 * into the output and drops stale textures, draw appends what each sprite will look like to
 * frame_, and finishFrame compares frame_ with shown_, puts on the output what differs and swaps
 * the two. They have to be called in that order, though draw may run several times in between to
 * layer scenes. copies_ is set only for SDL's software renderer, and its presence decides between
 * redrawing changed rectangles and redrawing everything. Plans hold their reach in output pixels
 * but their target relative to the viewport.
 */
#include "engine/render/Renderer.h"

#include "engine/Error.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

/// Whether a picture is opaque all over, and how far from its middle a corner of a pixel with
/// anything to show lies.
std::pair<bool, float> shapeOf(const SDL_Surface& surface) {
    const auto* pixels = static_cast<const SDL_Color*>(surface.pixels);
    const float middleX = static_cast<float>(surface.w) / 2;
    const float middleY = static_cast<float>(surface.h) / 2;
    // Measures to the outer edge of the pixel, not to its near side: in a picture 4 wide with its
    // middle at 2, pixel 0 gives max(2, 1) and pixel 3 gives max(1, 2), so both are 2 away.
    const auto farther = [](float at, float middle) {
        return std::max(std::abs(at - middle), std::abs(at + 1 - middle));
    };
    bool opaque = true;
    float farthest = 0;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are stepped by width, not by pitch, so the surface must have four-byte pixels in
        // SDL_Color's order and no padding at the ends of its rows.
        const SDL_Color* row = pixels + static_cast<std::ptrdiff_t>(y) * surface.w;
        const SDL_Color* end = row + surface.w;
        const auto shown = [](SDL_Color pixel) { return pixel.a != 0; };
        opaque =
            opaque && std::all_of(row, end, [](SDL_Color pixel) { return pixel.a == kOpaque; });
        const SDL_Color* first = std::find_if(row, end, shown);
        if (first == end) {
            continue;
        }
        // Searches backwards from the end of the row. base() points one past the pixel found,
        // hence the 1 taken off. There is always one to find, since `first` itself is shown. The
        // pixels between the two can't lie farther from the middle than these do.
        const SDL_Color* last =
            std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), shown)
                .base() -
            1;
        const float across = std::max(farther(static_cast<float>(first - row), middleX),
                                      farther(static_cast<float>(last - row), middleX));
        const float down = farther(static_cast<float>(y), middleY);
        // Squares are compared and the root is taken once at the end. A full 4 by 4 picture gives
        // 2 * 2 + 2 * 2 = 8, so about 2.83; one with nothing to show gives 0.
        farthest = std::max(farthest, across * across + down * down);
    }
    return {opaque, std::sqrt(farthest)};
}

/// A target in whole pixels, as the software renderer draws it.
SDL_Rect whole(const SDL_FRect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
            static_cast<int>(rect.h)};
}

// An output that can't be queried counts as not being in software, and then gets neither kept
// copies nor drawing onto its surface.
bool drawsInSoftware(SDL_Renderer& output) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&output, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

Renderer::Renderer(SDL_Renderer& output, Size window, Uint32 outputFormat,
                   SurfaceDrawing::Surface surface)
    : output_(&output), window_(window),
      surfaceDrawing_(output,
                      drawsInSoftware(output) ? std::move(surface) : SurfaceDrawing::Surface{}) {
    // From here on, whether copies_ is set stands for whether the output is drawn in software.
    if (drawsInSoftware(output)) {
        copies_.emplace(output, outputFormat, surfaceDrawing_);
    }
    // The fade in put relies on this mode. finishFrame switches it off to wipe a rectangle and
    // must switch it back on.
    SDL_SetRenderDrawBlendMode(output_, SDL_BLENDMODE_BLEND);
}

void Renderer::startFrame() {
    SDL_Point size{};
    SDL_GetRendererOutputSize(output_, &size.x, &size.y);
    // The smaller ratio lets the whole window fit, and the rest becomes bars. A window of 800 by
    // 600 in an output of 1920 by 1080 has ratios 2.4 and 1.8, so it is drawn at 1.8 as 1440 by
    // 1080, with 240 pixels left free on either side.
    scale_ = std::min(static_cast<float>(size.x) / window_.width,
                      static_cast<float>(size.y) / window_.height);
    SDL_Rect viewport{0, 0, rounded(window_.width * scale_), rounded(window_.height * scale_)};
    viewport.x = (size.x - viewport.w) / 2;
    viewport.y = (size.y - viewport.h) / 2;
    // Once the output or the viewport has changed, the plans in shown_ no longer tell what lies
    // where, so the frame can't be drawn by its differences.
    if (size.x != outputSize_.x || size.y != outputSize_.y ||
        !SDL_RectEquals(&viewport, &viewport_)) {
        whole_ = true;
    }
    outputSize_ = size;
    viewport_ = viewport;
    SDL_RenderSetViewport(output_, &viewport_);

    // Copies are kept while a frame shows what they were made for, and never outlive their
    // picture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.image.expired(); });
    if (copies_) {
        // Runs after the textures of expired images are erased, so that their copies are found to
        // have no owner. shown_ still holds the last finished frame here, which answers whether a
        // picture was drawn in it.
        copies_->age(
            [&](SDL_Texture* texture) {
                return std::ranges::any_of(textures_, [texture](const auto& entry) {
                    return entry.second.handle.get() == texture;
                });
            },
            [&](SDL_Texture* texture) {
                return std::ranges::any_of(
                    shown_, [texture](const Drawn& drawn) { return drawn.texture == texture; });
            });
    }
    // After the swap in finishFrame this holds an older frame, which draw would otherwise append
    // to.
    frame_.clear();
}

// Undoes the viewport's offset and scale, and turns y over, as the window's y grows upwards. With
// a window of 800 by 600 at scale 1.8 and 240 pixels from the left, pixel (240, 0) is (0, 600) and
// pixel (1680, 1080) is (800, 0).
Point Renderer::toWindow(Point pixel) const {
    return {(pixel.x - static_cast<float>(viewport_.x)) / scale_,
            window_.height - (pixel.y - static_cast<float>(viewport_.y)) / scale_};
}

void Renderer::draw(const Director& director) {
    list_.reset(window_, scale_);
    director.draw(list_);

    // What lies behind an opaque picture that fills the window need not be drawn, nor decoded.
    const std::vector<Sprite>& sprites = list_.sprites();
    // Searches from the topmost sprite down. The box is tested half a unit inside two opposite
    // corners, so that one which misses the window's edge by a tiny fraction still counts.
    // textureOf comes last because it may have to decode the picture.
    const auto cover = std::find_if(sprites.rbegin(), sprites.rend(), [&](const Sprite& sprite) {
        return sprite.opacity == kOpaque && sprite.rotation == 0 && !sprite.additive &&
               sprite.box.contains({0.5F, 0.5F}) &&
               sprite.box.contains({window_.width - 0.5F, window_.height - 0.5F}) &&
               textureOf(*sprite.image).opaque;
    });
    // base() lies one past the covering sprite, so std::prev starts the drawing with that sprite
    // itself. Only sprites of this director are skipped; what earlier calls planned stays in
    // frame_.
    std::for_each(cover == sprites.rend() ? sprites.begin() : std::prev(cover.base()),
                  sprites.end(), [&](const Sprite& sprite) { frame_.push_back(planned(sprite)); });

    if (list_.darkness > 0) {
        // Its texture stays null, which put takes as the sign to fill the viewport with black.
        // Coming last, it darkens everything planned so far, including the scenes of earlier
        // calls.
        Drawn& fade = frame_.emplace_back();
        fade.opacity = static_cast<Uint8>(rounded(list_.darkness * kOpaque));
        fade.blending = SDL_BLENDMODE_BLEND;
        fade.reach = viewport_;
    }
}

std::span<const SDL_Rect> Renderer::finishFrame() {
    // Goes through all of the frame, not only the pictures that touch a changed rectangle, and
    // before anything is drawn.
    if (copies_) {
        for (const Drawn& drawn : frame_) {
            if (drawn.throughCopy || drawn.degrees != 0) {
                copies_->keep(drawn.texture, drawn.source, whole(drawn.target), drawn.degrees,
                              drawn.plain());
            }
        }
    }
    // The span returned points into this member, so it holds only until the next finishFrame.
    changed_.clear();
    const auto drawAll = [&] {
        SDL_SetRenderDrawColor(output_, 0, 0, 0, kOpaque);
        // SDL clears the whole output whatever the viewport is, which also blackens the bars. That
        // is why the whole output is reported as changed.
        SDL_RenderClear(output_);
        drawingWhole_ = true;
        surfaceDrawing_.clipTo(viewport_);
        std::ranges::for_each(frame_, [&](const Drawn& drawn) { put(drawn); });
        drawingWhole_ = false;
        changed_.push_back({0, 0, outputSize_.x, outputSize_.y});
    };
    if (whole_) {
        drawAll();
    } else if (!copies_) {
        // A card's output keeps nothing from the frame before: draw it all, if anything changed.
        if (!std::ranges::equal(shown_, frame_, &Drawn::looksLike)) {
            drawAll();
        }
    } else {
        changed_ = changesBetween(shown_, frame_);
        for (const SDL_Rect& changed : changed_) {
            // Changes are in output pixels, while SDL takes a clip relative to the viewport: with
            // the viewport at x 240, a change at x 300 is clipped at 60. surfaceDrawing_ is given
            // output pixels instead.
            const SDL_Rect clip{changed.x - viewport_.x, changed.y - viewport_.y, changed.w,
                                changed.h};
            SDL_RenderSetClipRect(output_, &clip);
            SDL_Rect shown{};
            SDL_IntersectRect(&changed, &viewport_, &shown);
            surfaceDrawing_.clipTo(shown);
            // Whatever lies under a picture that is copied over all of the rectangle is not seen.
            const auto cover =
                std::find_if(frame_.rbegin(), frame_.rend(), [&](const Drawn& drawn) {
                    return drawn.covers && holds(drawn.reach, changed);
                });
            // With nothing to cover the rectangle, its old pixels must be wiped, or translucent
            // pictures would blend with what the last frame left. A fill is used because
            // SDL_RenderClear ignores the clip and would wipe the whole output.
            if (cover == frame_.rend()) {
                SDL_SetRenderDrawBlendMode(output_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(output_, 0, 0, 0, kOpaque);
                SDL_RenderFillRect(output_, &clip);
                SDL_SetRenderDrawBlendMode(output_, SDL_BLENDMODE_BLEND);
            }
            // Keeps the frame's order from the cover upwards. Each picture that touches the
            // rectangle is put in full and the clip cuts it, so one that touches several
            // rectangles is put once for each.
            std::for_each(cover == frame_.rend() ? frame_.begin() : std::prev(cover.base()),
                          frame_.end(), [&](const Drawn& drawn) {
                              if (shared(drawn.reach, changed) > 0) {
                                  put(drawn);
                              }
                          });
        }
        SDL_RenderSetClipRect(output_, nullptr);
    }
    whole_ = false;
    // What was just planned becomes what the next frame is compared with, even if nothing had to
    // be drawn.
    std::swap(shown_, frame_);
    return changed_;
}

const Renderer::Texture& Renderer::textureOf(const Image& image) {
    // Makes an empty entry for a new image. If the texture can't be made and this throws, the
    // entry stays without a handle, so the next call tries again.
    Texture& texture = textures_[&image];
    if (!texture.handle) {
        const Surface pixels = image.pixels();
        texture.handle = surfaceDrawing_.readable(*pixels);
        if (!texture.handle) {
            texture.handle.reset(SDL_CreateTextureFromSurface(output_, pixels.get()));
        }
        if (!texture.handle) {
            throw Error("cannot draw " + image.name() + ": " + SDL_GetError());
        }
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
        // Held weakly, so that the cache doesn't keep an image alive; startFrame erases the entry
        // once the image has gone.
        texture.image = image.weak_from_this();
        std::tie(texture.opaque, texture.radius) = shapeOf(*pixels);
        // Tells apart two textures that had the same address one after the other, which the
        // pointer alone can't.
        texture.serial = ++textureCount_;
    }
    return texture;
}

Drawn Renderer::planned(const Sprite& sprite) {
    const Texture& texture = textureOf(*sprite.image);
    const bool solid = texture.opaque && sprite.opacity == kOpaque && sprite.rotation == 0;
    const Rect& part = sprite.part;
    // Parts and boxes measure y upwards, SDL downwards, so tops are taken from the height. A part
    // whose top is at 80 in a picture 100 high starts at row 20; a box whose top is at 500 in a
    // window 600 high, at scale 1.8, lands at y 180.
    Drawn drawn{.texture = texture.handle.get(),
                .serial = texture.serial,
                .source = {rounded(part.left), rounded(sprite.image->size().height - part.top),
                           rounded(part.width()), rounded(part.height())},
                .target = {sprite.box.left * scale_, (window_.height - sprite.box.top) * scale_,
                           sprite.box.width() * scale_, sprite.box.height() * scale_},
                .degrees = sprite.rotation,
                .color = sprite.color,
                .opacity = sprite.opacity,
                .blending = sprite.additive ? SDL_BLENDMODE_ADD
                            : solid         ? SDL_BLENDMODE_NONE
                                            : SDL_BLENDMODE_BLEND};
    SDL_FRect& target = drawn.target;
    if (sprite.crisp || copies_) {
        // Off the halfway mark, so that the glyphs of a line all round the same way.
        constexpr float kNudge = 0.01F;
        // Positions of 10.499 and 10.501 both become 11, where plain rounding would part them. In
        // software every target is rounded, so that cutting off fractions in whole() loses
        // nothing.
        target = {std::round(target.x + kNudge), std::round(target.y + kNudge),
                  std::round(target.w), std::round(target.h)};
    }
    // A part of a picture may show anything up to its corners.
    const bool allOfIt = drawn.source.x == 0 && drawn.source.y == 0 &&
                         static_cast<float>(drawn.source.w) == sprite.image->size().width &&
                         static_cast<float>(drawn.source.h) == sprite.image->size().height;
    // The larger of the two scales keeps the circle wide enough for a stretched picture: 100 by
    // 100 drawn at 200 by 150 counts as scale 2, so a radius of 50 becomes 100. The floor of 1
    // avoids dividing by an empty source.
    const float scale = std::max(target.w / static_cast<float>(std::max(drawn.source.w, 1)),
                                 target.h / static_cast<float>(std::max(drawn.source.h, 1)));
    drawn.reach = reachOf(target, drawn.degrees,
                          allOfIt ? texture.radius * scale : std::hypot(target.w, target.h) / 2);
    // In software the target was rounded above, so these are exactly the pixels that put will use.
    const SDL_Rect placed = whole(target);
    if (copies_ && drawn.degrees == 0 && placed.w > 0 && placed.h > 0) {
        const bool scaled = placed.w != drawn.source.w || placed.h != drawn.source.h;
        const SDL_Rect onOutput{placed.x + viewport_.x, placed.y + viewport_.y, placed.w, placed.h};
        if (scaled) {
            drawn.throughCopy = KeptCopies::scalesWhole(drawn.texture, drawn.source, onOutput,
                                                        outputSize_, viewport_);
            drawn.clipSafe = drawn.throughCopy;
        } else {
            drawn.throughCopy = drawn.plain() && copies_->converts(drawn.texture) &&
                                KeptCopies::holds(drawn.texture, drawn.source);
        }
        // Copied over every pixel of its box, which is its reach.
        drawn.covers =
            drawn.blending == SDL_BLENDMODE_NONE &&
            (drawn.throughCopy || (!scaled && KeptCopies::holds(drawn.texture, drawn.source)));
    }
    return drawn;
}

// Gives the output pixels that a picture may touch, widened to whole ones: from 10.25 to 15.25 it
// takes columns 10 to 15, which makes 6. It is cut to the viewport, and empty if nothing is left
// inside.
SDL_Rect Renderer::reachOf(const SDL_FRect& target, double degrees, float radius) const {
    float left = target.x;
    float top = target.y;
    float right = target.x + target.w;
    float bottom = target.y + target.h;
    if (degrees != 0) {
        // Turned any way, and smoothed and scaled, which may spread it by a pixel or two.
        const float reach = radius + 4;
        const SDL_FPoint middle{target.x + target.w / 2, target.y + target.h / 2};
        left = middle.x - reach;
        right = middle.x + reach;
        top = middle.y - reach;
        bottom = middle.y + reach;
    }
    const SDL_Rect reach{static_cast<int>(std::floor(left)) + viewport_.x,
                         static_cast<int>(std::floor(top)) + viewport_.y,
                         static_cast<int>(std::ceil(right) - std::floor(left)),
                         static_cast<int>(std::ceil(bottom) - std::floor(top))};
    SDL_Rect inside{};
    return SDL_IntersectRect(&reach, &viewport_, &inside) == SDL_TRUE ? inside : SDL_Rect{};
}

void Renderer::put(const Drawn& drawn) {
    // The fade: a null rectangle fills the whole viewport, or just the clip while one is set.
    if (drawn.texture == nullptr) {
        SDL_SetRenderDrawColor(output_, 0, 0, 0, drawn.opacity);
        SDL_RenderFillRect(output_, nullptr);
        return;
    }
    SDL_Texture* texture = drawn.texture;
    // Blending, colour and opacity belong to the texture, which several sprites may share, so they
    // are set again for each picture.
    SDL_SetTextureBlendMode(texture, drawn.blending);
    SDL_SetTextureColorMod(texture, drawn.color.red, drawn.color.green, drawn.color.blue);
    SDL_SetTextureAlphaMod(texture, drawn.opacity);
    if (copies_ && drawn.degrees != 0) {
        copies_->drawTurned(texture, drawn.source, whole(drawn.target), drawn.degrees);
    } else if (drawn.throughCopy) {
        copies_->drawScaled(texture, drawn.source, whole(drawn.target), drawn.plain(),
                            drawingWhole_);
    } else if (!drawnOurselves(drawn)) {
        // What is left for SDL: everything on a card, and in software the unturned pictures that
        // neither go through a copy nor could be drawn by drawnOurselves.
        SDL_RenderCopyExF(output_, texture, &drawn.source, &drawn.target, drawn.degrees, nullptr,
                          SDL_FLIP_NONE);
    }
}

// The conditions are tested in order, so nothing is drawn unless the picture is unturned and at
// its own size. The viewport's corner is added because the surface is addressed in output pixels.
// On false the caller must draw the picture through SDL.
bool Renderer::drawnOurselves(const Drawn& drawn) {
    const SDL_Rect placed = whole(drawn.target);
    return copies_ && drawn.degrees == 0 && placed.w == drawn.source.w &&
           placed.h == drawn.source.h &&
           surfaceDrawing_.draw(drawn.texture, drawn.source,
                                {placed.x + viewport_.x, placed.y + viewport_.y});
}

} // namespace engine
