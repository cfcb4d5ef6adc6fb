#include "engine/render/KeptCopies.h"

#include "engine/Error.h"
#include "engine/Geometry.h"
#include "engine/render/FrameChanges.h"
#include "engine/render/TextureLook.h"
#include "engine/render/Turning.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// How many frames a picture shows at the same sizes before it is worth scaling once for all.
constexpr std::uint64_t kSettling = 30;
/// How many frames a copy is kept for after the last that showed it.
constexpr std::uint64_t kResting = 180;
/// SDL scales a picture smaller than this about as cheaply as it copies one.
constexpr int kSmallest = 64 * 64;
/// The most pixels of a picture scaled aside for a frame that are kept where they can be read, to
/// be drawn without SDL: as many as a bouncing button has, but not a backdrop.
constexpr int kLargestAside = 256 * 256;
/// A sprite that grows, shrinks or squashes as it moves shows at each size for a frame or two: a
/// copy serves a picture that this many frames have drawn at the same size.
constexpr int kDrawsBefore = 4;

void fail(const char* what) {
    throw Error(std::string(what) + ": " + SDL_GetError());
}

std::size_t combined(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15U + (seed << 6U) + (seed >> 2U));
}

/// The format that SDL turns a picture in, which decides how it is blended: a picture as it is
/// where it can, and otherwise its scaled copy.
Uint32 turnedFormat(SDL_Texture* texture, const SDL_Rect& source, int width, int height) {
    Uint32 format = 0;
    SDL_Rect whole{};
    SDL_QueryTexture(texture, &format, nullptr, &whole.w, &whole.h);
    const bool asItIs = SDL_RectEquals(&source, &whole) && width == whole.w && height == whole.h &&
                        SDL_BITSPERPIXEL(format) == 32 &&
                        SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888 &&
                        SDL_ISPIXELFORMAT_ALPHA(format);
    return asItIs ? format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

/// Room around a picture for any turn: the turned picture fits in a square as wide as its
/// diagonal, and SDL may round a pixel either way.
SDL_Point marginOf(int width, int height) {
    const int side = static_cast<int>(std::ceil(std::hypot(width, height))) + 2;
    return {(side - width + 1) / 2, (side - height + 1) / 2};
}

SDL_FRect floating(const SDL_Rect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
            static_cast<float>(rect.h)};
}

} // namespace

std::size_t KeptCopies::Hash::operator()(const TurnedKey& key) const {
    return combined((*this)(static_cast<const Key&>(key)), std::hash<double>()(key.degrees));
}

void KeptCopies::age(const std::function<bool(SDL_Texture*)>& exists,
                     const std::function<bool(SDL_Texture*)>& shown) {
    const std::uint64_t last = frame_++;
    // A copy that is made outlasts the frames that show it for a while, while they show its
    // picture at other sizes: a picture that bounces now and then comes back to the size that it
    // rests at. One that has gone, as a card that has turned away or the splash, takes its copies
    // with it.
    const auto kept = [&](const auto& copy) {
        const Seen& seen = copy.second.seen;
        SDL_Texture* texture = copy.first.texture;
        const bool resting =
            seen.drawsWhenMade != 0 && last - seen.last < kResting && shown(texture);
        return (seen.last == last || resting) && exists(texture);
    };
    // A copy drawn from only by the frame that made it did nothing but cost.
    const auto drop = [&](const Seen& seen) {
        inVain_ += seen.drawsWhenMade != 0 && seen.draws == seen.drawsWhenMade ? 1 : 0;
    };
    const auto ageAll = [&](auto& copies) {
        std::erase_if(copies, [&](const auto& copy) {
            if (kept(copy)) {
                return false;
            }
            drop(copy.second.seen);
            return true;
        });
    };
    ageAll(scaled_);
    ageAll(converted_);
    ageAll(stamps_);
    // The turns of a picture go with it: one that a frame does not show is turned another way
    // for the next.
    for (const auto& copy : unturned_) {
        if (!kept(copy)) {
            std::ranges::for_each(copy.second.turns, drop, &Turned::seen);
        }
    }
    ageAll(unturned_);
    std::erase_if(sizes_, [&](const auto& sizes) { return sizes.second.shown != last; });
    // A texture made later may have the address of one that is gone.
    if (!exists(passingKey_.texture)) {
        passingKey_ = {};
    }
    asides_.age(frame_, exists, shown);
}

bool KeptCopies::steady(const Key& key) const {
    const auto sizes = sizes_.find({.texture = key.texture, .source = key.source});
    return sizes == sizes_.end() || sizes->second.resized == kNever ||
           frame_ - sizes->second.resized > kSettling;
}

bool KeptCopies::worthMaking(const Key& key, const Seen& seen) const {
    return steady(key) && seen.draws - (seen.drawn == frame_ ? 1 : 0) >= kDrawsBefore;
}

bool KeptCopies::worthScaling(const Key& key, const Seen& seen) const {
    return key.width * key.height >= kSmallest && worthMaking(key, seen);
}

void KeptCopies::shown(const Key& key, bool newSize) {
    auto [found, isNew] = sizes_.try_emplace({.texture = key.texture, .source = key.source});
    Sizes& sizes = found->second;
    if (isNew) {
        sizes.first = frame_;
    } else if (newSize && sizes.first != frame_) {
        sizes.resized = frame_;
    }
    sizes.shown = frame_;
}

void KeptCopies::drew(Seen& seen) const {
    seen.last = frame_;
    if (seen.drawn != frame_) {
        seen.drawn = frame_;
        ++seen.draws;
    }
}

void KeptCopies::noteMade(Seen& seen) {
    drew(seen);
    seen.drawsWhenMade = seen.draws;
    ++made_;
}

void KeptCopies::keep(SDL_Texture* texture, const SDL_Rect& source, SDL_Rect target, double degrees,
                      bool plain) {
    const Key key{.texture = texture, .source = source, .width = target.w, .height = target.h};
    if (degrees == 0) {
        auto& copies = plain && converts(texture) ? converted_ : scaled_;
        shown(key, !copies.contains(key));
        copies[key].seen.last = frame_;
        return;
    }
    shown(key, !unturned_.contains(key));
    Unturned& unturned = unturned_[key];
    unturned.seen.last = frame_;
    for (Turned& turn : unturned.turns) {
        if (turn.degrees == degrees) {
            turn.seen.last = frame_;
        }
    }
    TurnedKey turned;
    static_cast<Key&>(turned) = key;
    turned.degrees = degrees;
    if (const auto stamp = stamps_.find(turned); stamp != stamps_.end()) {
        stamp->second.seen.last = frame_;
    }
}

bool KeptCopies::holds(SDL_Texture* texture, const SDL_Rect& source) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return source.x >= 0 && source.y >= 0 && source.x + source.w <= width &&
           source.y + source.h <= height;
}

bool KeptCopies::scalesWhole(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                             SDL_Point outputSize, const SDL_Rect& clip) {
    // SDL scales a picture that runs off the output into a surface of its own, and cuts one that
    // only runs off the viewport as it scales it.
    const bool offOutput = target.x < 0 || target.y < 0 || target.x + target.w > outputSize.x ||
                           target.y + target.h > outputSize.y;
    SDL_Rect inside{};
    const bool inClip = SDL_IntersectRect(&target, &clip, &inside) == SDL_TRUE &&
                        SDL_RectEquals(&inside, &target) == SDL_TRUE;
    return holds(texture, source) && (offOutput || inClip);
}

bool KeptCopies::converts(SDL_Texture* texture) const {
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    return outputFormat_ != SDL_PIXELFORMAT_UNKNOWN && format != outputFormat_;
}

Handle<SDL_Texture, SDL_DestroyTexture> KeptCopies::scaledCopy(const Key& key, Uint32 format) {
    Handle<SDL_Texture, SDL_DestroyTexture> copy(
        SDL_CreateTexture(output_, format, SDL_TEXTUREACCESS_TARGET, key.width, key.height));
    if (!copy) {
        fail("cannot scale a picture");
    }
    // A new texture is clear.
    const PlainCopying plain(key.texture);
    SDL_SetRenderTarget(output_, copy.get());
    SDL_RenderCopy(output_, key.texture, &key.source, nullptr);
    // SDL gives the window back its viewport and clip.
    SDL_SetRenderTarget(output_, nullptr);
    return readable(std::move(copy));
}

Handle<SDL_Texture, SDL_DestroyTexture> KeptCopies::convertedCopy(SDL_Texture* texture,
                                                                  const SDL_Rect* source) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    if (source != nullptr) {
        width = source->w;
        height = source->h;
    }
    Handle<SDL_Texture, SDL_DestroyTexture> copy(
        SDL_CreateTexture(output_, outputFormat_, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy) {
        fail("cannot convert a picture");
    }
    // Converted pixel by pixel, just as SDL converts it whenever it is drawn.
    const PlainCopying plain(texture);
    SDL_SetRenderTarget(output_, copy.get());
    SDL_RenderCopy(output_, texture, source, nullptr);
    SDL_SetRenderTarget(output_, nullptr);
    return readable(std::move(copy));
}

Handle<SDL_Texture, SDL_DestroyTexture> KeptCopies::copiedStraight(const Key& key, Uint32 format) {
    Uint32 pictureFormat = 0;
    int access = 0;
    SDL_QueryTexture(key.texture, &pictureFormat, &access, nullptr, nullptr);
    if (access != SDL_TEXTUREACCESS_STREAMING || SDL_BYTESPERPIXEL(pictureFormat) != 4 ||
        SDL_BYTESPERPIXEL(format) != 4 || !holds(key.texture, key.source)) {
        return {};
    }
    Handle<SDL_Texture, SDL_DestroyTexture> copy(
        SDL_CreateTexture(output_, format, SDL_TEXTUREACCESS_STREAMING, key.width, key.height));
    void* pixels = nullptr;
    int pitch = 0;
    if (!copy || SDL_LockTexture(copy.get(), nullptr, &pixels, &pitch) != 0) {
        return {};
    }
    bool made = false;
    void* from = nullptr;
    int fromPitch = 0;
    if (key.source.w != key.width || key.source.h != key.height) {
        // Scaled into the copy's pixels in the picture's format, and then converted where they
        // lie, as SDL would copy them onto a texture of the copy's format.
        made = scaleStraight(key, pixels, pitch) &&
               SDL_ConvertPixels(key.width, key.height, pictureFormat, pixels, pitch, format,
                                 pixels, pitch) == 0;
    } else if (SDL_LockTexture(key.texture, nullptr, &from, &fromPitch) == 0) {
        const auto* start = static_cast<const Uint8*>(from) +
                            static_cast<std::ptrdiff_t>(key.source.y) * fromPitch +
                            static_cast<std::ptrdiff_t>(key.source.x) * 4;
        made = SDL_ConvertPixels(key.width, key.height, pictureFormat, start, fromPitch, format,
                                 pixels, pitch) == 0;
        SDL_UnlockTexture(key.texture);
    }
    SDL_UnlockTexture(copy.get());
    return made ? std::move(copy) : Handle<SDL_Texture, SDL_DestroyTexture>{};
}

Handle<SDL_Texture, SDL_DestroyTexture>
KeptCopies::readable(Handle<SDL_Texture, SDL_DestroyTexture> made) {
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(made.get(), &format, nullptr, &width, &height);
    Handle<SDL_Texture, SDL_DestroyTexture> copy(
        surface_->known()
            ? SDL_CreateTexture(output_, format, SDL_TEXTUREACCESS_STREAMING, width, height)
            : nullptr);
    void* pixels = nullptr;
    int pitch = 0;
    if (!copy || SDL_LockTexture(copy.get(), nullptr, &pixels, &pitch) != 0) {
        return made;
    }
    SDL_SetRenderTarget(output_, made.get());
    const bool read = SDL_RenderReadPixels(output_, nullptr, format, pixels, pitch) == 0;
    SDL_SetRenderTarget(output_, nullptr);
    SDL_UnlockTexture(copy.get());
    return read ? std::move(copy) : std::move(made);
}

void KeptCopies::drawScaled(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                            bool plain, bool uncut) {
    const Key key{.texture = texture, .source = source, .width = target.w, .height = target.h};
    const bool converted = plain && converts(texture);
    Scaled& copy = (converted ? converted_ : scaled_)[key];
    // A sprite drawn at a new size every frame, or a picture cut anew, as a fill bar is, would
    // make a copy every frame: one pays once frames have drawn the same before. Nor is a first
    // frame kept waiting for copies. SDL draws the same without them, where nothing cuts what it
    // scales.
    const bool worth = worthScaling(key, copy.seen);
    drew(copy.seen);
    const bool scaled = source.w != target.w || source.h != target.h;
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    if (!copy.handle && (!worth || uncut)) {
        // Scaled whole as SDL scales it, and drawn without SDL where it can be. One that is
        // growing or shrinking, or too small for a copy of its own, is kept at a size that frames
        // come back to.
        const bool small = key.width * key.height < kSmallest;
        const SDL_Rect corner{0, 0, target.w, target.h};
        if (const std::optional<Pixels> whole =
                scaled && !uncut && key.width * key.height <= kLargestAside
                    ? asides_.readable(key, format, !steady(key) || small)
                    : std::nullopt) {
            if (surface_->draw(*whole, TextureLook::of(texture), corner, onOutput(target))) {
                return;
            }
        }
        SDL_Rect clip{};
        SDL_RenderGetClipRect(output_, &clip);
        if (!scaled || SDL_RenderIsClipEnabled(output_) == SDL_FALSE ||
            engine::holds(clip, target)) {
            SDL_RenderCopy(output_, texture, &source, &target);
            return;
        }
        // SDL would scale a picture that the clip cuts as if it were another: it is scaled whole
        // aside, as its copy would be, and cut after.
        SDL_Texture* whole = asides_.drawable(key, format);
        TextureLook::of(texture).applyTo(whole);
        SDL_RenderCopy(output_, whole, &corner, &target);
        return;
    }
    if (!copy.handle) {
        copy.handle = copiedStraight(key, converted ? outputFormat_ : format);
        if (!copy.handle) {
            copy.handle = !converted ? scaledCopy(key, format)
                          : scaled   ? convertedCopy(scaledCopy(key, format).get(), nullptr)
                                     : convertedCopy(texture, &source);
        }
        noteMade(copy.seen);
    }
    TextureLook::of(texture).applyTo(copy.handle.get());
    put(copy.handle.get(), {0, 0, target.w, target.h}, target);
}

SDL_Point KeptCopies::onOutput(const SDL_Rect& target) const {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(output_, &viewport);
    return {target.x + viewport.x, target.y + viewport.y};
}

void KeptCopies::put(SDL_Texture* copy, const SDL_Rect& part, const SDL_Rect& target) {
    if (!surface_->draw(copy, part, onOutput(target))) {
        SDL_RenderCopy(output_, copy, &part, &target);
    }
}

void KeptCopies::drawTurned(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                            double degrees) {
    const SDL_FRect floatingTarget = floating(target);
    TurnedKey key;
    key.texture = texture;
    key.source = source;
    key.width = target.w;
    key.height = target.h;
    key.degrees = degrees;
    if (turnOurselves(key, target, degrees)) {
        return;
    }
    Stamp& stamp = stamps_[key];
    const bool worth = worthMaking(key, stamp.seen);
    drew(stamp.seen);
    if (!stamp.handle && !worth) {
        SDL_RenderCopyExF(output_, texture, &source, &floatingTarget, degrees, nullptr,
                          SDL_FLIP_NONE);
        return;
    }
    if (!stamp.handle) {
        makeStamp(key, stamp);
    }
    TextureLook::of(texture).applyTo(stamp.handle.get());
    const SDL_Point margin = stamp.margin;
    const SDL_Rect place{target.x - margin.x, target.y - margin.y, target.w + 2 * margin.x,
                         target.h + 2 * margin.y};
    SDL_RenderCopy(output_, stamp.handle.get(), nullptr, &place);
}

void KeptCopies::makeStamp(const TurnedKey& key, Stamp& stamp) {
    stamp.margin = marginOf(key.width, key.height);
    stamp.handle.reset(SDL_CreateTexture(
        output_, turnedFormat(key.texture, key.source, key.width, key.height),
        SDL_TEXTUREACCESS_TARGET, key.width + 2 * stamp.margin.x, key.height + 2 * stamp.margin.y));
    if (!stamp.handle) {
        fail("cannot turn a picture");
    }
    noteMade(stamp.seen);
    // Copied as it is, the turned picture is what SDL would blend onto the window, so that
    // blending the stamp gives the very same pixels. Tint and opacity come at that step.
    const PlainCopying plain(key.texture);
    SDL_SetRenderTarget(output_, stamp.handle.get());
    const SDL_FRect unturned{static_cast<float>(stamp.margin.x), static_cast<float>(stamp.margin.y),
                             static_cast<float>(key.width), static_cast<float>(key.height)};
    SDL_RenderCopyExF(output_, key.texture, &key.source, &unturned, key.degrees, nullptr,
                      SDL_FLIP_NONE);
    SDL_SetRenderTarget(output_, nullptr);
}

void KeptCopies::scaleForTurning(const Key& key, Unturned& into) {
    const int width = key.width;
    const int height = key.height;
    into.format = turnedFormat(key.texture, key.source, width, height);
    const SDL_Point margin = marginOf(width, height);
    into.side = std::max(width + 2 * margin.x, height + 2 * margin.y);
    into.pixels.resize(static_cast<std::size_t>(width) * height);
    // SDL scales the picture as it would before turning it, into a picture of its own.
    SDL_Texture* scaled = asides_.drawable(key, into.format);
    const SDL_Rect corner{0, 0, width, height};
    SDL_SetRenderTarget(output_, scaled);
    const bool read = SDL_RenderReadPixels(output_, &corner, into.format, into.pixels.data(),
                                           width * static_cast<int>(sizeof(Uint32))) == 0;
    SDL_SetRenderTarget(output_, nullptr);
    if (!read) {
        into.pixels.clear();
        fail("cannot turn a picture");
    }
}

void KeptCopies::fit(Turned& turned, Uint32 format, int side) {
    int width = 0;
    Uint32 has = 0;
    if (turned.texture) {
        SDL_QueryTexture(turned.texture.get(), &has, nullptr, &width, nullptr);
    }
    if (!turned.texture || has != format || width < side) {
        turned.texture.reset(
            SDL_CreateTexture(output_, format, SDL_TEXTUREACCESS_STREAMING, side, side));
        if (!turned.texture) {
            fail("cannot turn a picture");
        }
        turned.degrees = std::numeric_limits<double>::quiet_NaN();
    }
}

bool KeptCopies::turnOurselves(const Key& key, const SDL_Rect& target, double degrees) {
    SDL_Texture* texture = key.texture;
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blending);
    const int width = target.w;
    const int height = target.h;
    // SDL turns quarter turns by another rule, and tints before turning where it does not blend.
    const bool quarter = static_cast<int>(degrees / 90) == degrees / 90;
    if (quarter || (blending != SDL_BLENDMODE_BLEND && blending != SDL_BLENDMODE_ADD) ||
        width <= 0 || height <= 0) {
        return false;
    }
    Unturned& unturned = unturned_[key];
    const bool worth = worthMaking(key, unturned.seen);
    drew(unturned.seen);
    Unturned* picture = &unturned;
    if (unturned.pixels.empty() && worth) {
        scaleForTurning(key, unturned);
        noteMade(unturned.seen);
    } else if (unturned.pixels.empty()) {
        // A sprite that grows or shrinks as it turns is scaled and turned afresh, in textures kept
        // for whichever comes next.
        if (!(passingKey_ == key)) {
            scaleForTurning(key, passing_);
            passingKey_ = key;
            for (Turned& turn : passing_.turns) {
                turn.degrees = std::numeric_limits<double>::quiet_NaN();
            }
        }
        picture = &passing_;
    }
    const SDL_FPoint center{static_cast<float>(width) / 2.0F, static_cast<float>(height) / 2.0F};
    const Turn turn = turnOf(width, height, degrees, center);
    if (turn.box.w > picture->side || turn.box.h > picture->side) {
        return false;
    }
    std::vector<Turned>& turns = picture->turns;
    auto turned = std::ranges::find(turns, degrees, &Turned::degrees);
    if (picture == &passing_) {
        turns.resize(1);
        turned = turns.begin();
        fit(*turned, passing_.format, passing_.side);
    } else if (turned == turns.end()) {
        // One that no sprite of this frame shows yet is turned again.
        turned = std::ranges::find_if(turns,
                                      [&](const Turned& turn) { return turn.seen.last != frame_; });
    }
    if (turned == turns.end()) {
        turned = turns.insert(turns.end(), Turned{});
        fit(*turned, unturned.format, unturned.side);
        noteMade(turned->seen);
    }
    drew(turned->seen);
    const SDL_Rect room{0, 0, turn.box.w, turn.box.h};
    if (turned->degrees != degrees) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(turned->texture.get(), &room, &pixels, &pitch) != 0) {
            fail("cannot turn a picture");
        }
        turnInto(picture->pixels.data(), width, height, turn, center, static_cast<Uint32*>(pixels),
                 pitch / static_cast<int>(sizeof(Uint32)));
        SDL_UnlockTexture(turned->texture.get());
        turned->degrees = degrees;
    }
    TextureLook::of(texture).applyTo(turned->texture.get());
    const SDL_Rect place{target.x + turn.box.x, target.y + turn.box.y, turn.box.w, turn.box.h};
    put(turned->texture.get(), room, place);
    return true;
}

} // namespace engine
