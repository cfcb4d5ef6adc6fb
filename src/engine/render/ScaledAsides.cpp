#include "engine/render/ScaledAsides.h"

#include "engine/Error.h"
#include "engine/render/TextureLook.h"

#include <algorithm>

namespace engine {
namespace {

/// How many frames a picture is kept at a size after the last that drew it: as long as a button
/// takes to pulse again.
constexpr std::uint64_t kComingBack = 180;
/// How many frames in a row a picture is shown before it is taken to come back to its sizes: a
/// player reads a hint for a few seconds and then closes it, but stays on the menu for longer.
constexpr std::uint64_t kFamiliar = 300;
/// How many frames, each within a while of the one before, scale a picture at a size before it is
/// kept at it. A size that one pulse passes on its way out and back, or that one animation comes
/// back to once, is not seen again: one that frames have come back to twice, as a button pulses
/// over and over, is.
constexpr int kSightings = 3;
/// The most pixels kept at sizes that frames come back to: those of the menu's buttons and
/// twinkles, with room to spare, but not of whatever a level may make grow.
constexpr std::int64_t kMostKeptPixels = 2048 * 1024;

/// Room across or down for a picture scaled aside to `pixels`, where `room` is too little, and for
/// those a good deal larger: one that grows a pixel at a time needs few new textures.
int roomFor(int pixels, int room) {
    constexpr int kLeast = 64;
    return pixels <= room ? room : std::max({pixels, room + room / 2, kLeast});
}

} // namespace

std::size_t PartAtSizeHash::operator()(const PartAtSize& part) const {
    std::size_t seed = std::hash<const void*>()(part.texture);
    for (const int value :
         {part.source.x, part.source.y, part.source.w, part.source.h, part.width, part.height}) {
        seed ^= static_cast<std::size_t>(value) + 0x9E3779B97F4A7C15U + (seed << 6U) + (seed >> 2U);
    }
    return seed;
}

void ScaledAsides::age(std::uint64_t frame, const std::function<bool(SDL_Texture*)>& exists,
                       const std::function<bool(SDL_Texture*)>& shown) {
    frame_ = frame;
    const auto gone = [&](const PartAtSize& part, std::uint64_t drawn) {
        return frame_ - drawn > kComingBack || !shown(part.texture) || !exists(part.texture);
    };
    std::erase_if(kept_, [&](const auto& entry) {
        const auto& [part, kept] = entry;
        if (!gone(part, kept.drawn)) {
            return false;
        }
        inVain_ += kept.drawn == kept.made ? 1 : 0;
        keptPixels_ -= static_cast<std::int64_t>(part.width) * part.height;
        return true;
    });
    std::erase_if(scaledIn_,
                  [&](const auto& entry) { return gone(entry.first, entry.second.last); });
    std::erase_if(shownSince_,
                  [&](const auto& entry) { return !shown(entry.first) || !exists(entry.first); });
    std::erase_if(drawable_,
                  [&](const auto& entry) { return frame_ - entry.second.used > kComingBack; });
    // A texture made later may have the address of one that is gone.
    for (auto& [format, room] : drawable_) {
        if (!exists(room.holds.texture)) {
            room.holds = {};
        }
    }
    if (!exists(passingHolds_.texture)) {
        passingHolds_ = {};
    }
}

void ScaledAsides::makeRoom(Room& room, Uint32 format, const PartAtSize& part) {
    int width = 0;
    int height = 0;
    if (room.texture) {
        SDL_QueryTexture(room.texture.get(), nullptr, nullptr, &width, &height);
    }
    if (width < part.width || height < part.height) {
        room.texture.reset(SDL_CreateTexture(output_, format, SDL_TEXTUREACCESS_TARGET,
                                             roomFor(part.width, width),
                                             roomFor(part.height, height)));
        room.holds = {};
    }
}

SDL_Texture* ScaledAsides::drawable(const PartAtSize& part, Uint32 format) {
    Room& room = drawable_[format];
    room.used = frame_;
    makeRoom(room, format, part);
    if (!room.texture) {
        throw Error(std::string("cannot scale a picture: ") + SDL_GetError());
    }
    if (!(room.holds == part)) {
        const SDL_Rect corner{0, 0, part.width, part.height};
        const PlainCopying plain(part.texture);
        SDL_SetRenderTarget(output_, room.texture.get());
        SDL_RenderCopy(output_, part.texture, &part.source, &corner);
        SDL_SetRenderTarget(output_, nullptr);
        room.holds = part;
    }
    return room.texture.get();
}

std::optional<Pixels> ScaledAsides::readable(const PartAtSize& part, Uint32 format, bool keep) {
    if (!surface_->known()) {
        return std::nullopt;
    }
    if (const auto found = kept_.find(part); found != kept_.end()) {
        found->second.drawn = frame_;
        return found->second.readable(part.width);
    }
    // A picture that only comes in, as a popup that swells and settles, does not come back to
    // its sizes: one that a screen has shown for a while, as a pulsing button, does.
    const std::uint64_t shownSince = shownSince_.try_emplace(part.texture, frame_).first->second;
    bool comesBack = false;
    if (keep && frame_ - shownSince >= kFamiliar) {
        Sightings& sightings = scaledIn_[part];
        if (sightings.last != frame_) {
            sightings.last = frame_;
            ++sightings.frames;
        }
        comesBack = sightings.frames >= kSightings;
    }
    const std::int64_t pixels = static_cast<std::int64_t>(part.width) * part.height;
    if (comesBack && keptPixels_ + pixels <= kMostKeptPixels) {
        Scaled scaled{.pixels = {}, .format = format, .made = frame_, .drawn = frame_};
        if (scaleInto(scaled, part, format)) {
            keptPixels_ += pixels;
            ++made_;
            return kept_.emplace(part, std::move(scaled)).first->second.readable(part.width);
        }
    }
    if (!(passingHolds_ == part)) {
        passingHolds_ = {};
        if (!scaleInto(passing_, part, format)) {
            return std::nullopt;
        }
        passingHolds_ = part;
    }
    return passing_.readable(part.width);
}

bool scaleStraight(const PartAtSize& part, void* into, int pitch) {
    // What SDL's software renderer does to scale a picture plainly into a texture of its format,
    // done without drawing into one and reading it back.
    Uint32 format = 0;
    int access = 0;
    SDL_Point size{};
    SDL_QueryTexture(part.texture, &format, &access, &size.x, &size.y);
    void* from = nullptr;
    int fromPitch = 0;
    if (access != SDL_TEXTUREACCESS_STREAMING || SDL_BYTESPERPIXEL(format) != 4 ||
        SDL_LockTexture(part.texture, nullptr, &from, &fromPitch) != 0) {
        return false;
    }
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(from, size.x, size.y, 32, fromPitch, format);
    SDL_Surface* room =
        SDL_CreateRGBSurfaceWithFormatFrom(into, part.width, part.height, 32, pitch, format);
    const bool scaled = picture != nullptr && room != nullptr &&
                        SDL_SoftStretchLinear(picture, &part.source, room, nullptr) == 0;
    SDL_FreeSurface(room);
    SDL_FreeSurface(picture);
    SDL_UnlockTexture(part.texture);
    return scaled;
}

bool ScaledAsides::scaleInto(Scaled& into, const PartAtSize& part, Uint32 format) {
    into.format = format;
    into.pixels.resize(static_cast<std::size_t>(part.width) * part.height);
    const int pitch = part.width * 4;
    Uint32 pictureFormat = 0;
    SDL_QueryTexture(part.texture, &pictureFormat, nullptr, nullptr, nullptr);
    if (pictureFormat == format && scaleStraight(part, into.pixels.data(), pitch)) {
        return true;
    }
    const SDL_Rect corner{0, 0, part.width, part.height};
    SDL_SetRenderTarget(output_, drawable(part, format));
    const bool read =
        SDL_RenderReadPixels(output_, &corner, format, into.pixels.data(), pitch) == 0;
    SDL_SetRenderTarget(output_, nullptr);
    return read;
}

} // namespace engine
