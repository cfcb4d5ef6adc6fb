#include "engine/render/FrameChanges.h"

#include <algorithm>

namespace engine {
namespace {

/// How far ahead a frame is searched for what the other one draws: an effect that comes or goes
/// adds or takes away a few sprites.
constexpr std::size_t kLookAhead = 8;
/// A rectangle costs about as much to draw and present as this many pixels more of another.
constexpr std::int64_t kPixelsPerRectangle = 32 * 32;
/// More rectangles than this are drawn as fewer, larger ones.
constexpr std::size_t kMostRectangles = 32;

// The rectangles here are worked out often enough, a few thousand pairs a frame, that they are
// worked out here rather than by calls into SDL. None that is joined is empty.

std::int64_t area(const SDL_Rect& rect) {
    return static_cast<std::int64_t>(rect.w) * rect.h;
}

SDL_Rect joined(const SDL_Rect& one, const SDL_Rect& other) {
    const int left = std::min(one.x, other.x);
    const int top = std::min(one.y, other.y);
    return {left, top, std::max(one.x + one.w, other.x + other.w) - left,
            std::max(one.y + one.h, other.y + other.h) - top};
}

/// What drawing the two as one rectangle wastes: the pixels that neither covers.
std::int64_t waste(const SDL_Rect& one, const SDL_Rect& other) {
    return area(joined(one, other)) - area(one) - area(other) + shared(one, other);
}

class Region {
public:
    void add(SDL_Rect rect) {
        if (SDL_RectEmpty(&rect)) {
            return;
        }
        // A rectangle that it could be joined with at little cost becomes part of it. Others may
        // overlap it: that costs less than drawing all that lies between them.
        for (auto near = rects_.begin(); near != rects_.end();) {
            if (waste(*near, rect) <= kPixelsPerRectangle) {
                rect = joined(*near, rect);
                rects_.erase(near);
                near = rects_.begin();
            } else {
                ++near;
            }
        }
        rects_.push_back(rect);
    }

    /// Joins the two rectangles that waste least until there are few enough.
    void simplify() {
        while (rects_.size() > kMostRectangles) {
            std::pair<std::size_t, std::size_t> best{0, 1};
            for (std::size_t i = 0; i < rects_.size(); ++i) {
                for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                    if (waste(rects_[i], rects_[j]) <
                        waste(rects_[best.first], rects_[best.second])) {
                        best = {i, j};
                    }
                }
            }
            const SDL_Rect both = joined(rects_[best.first], rects_[best.second]);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best.second));
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best.first));
            add(both);
        }
    }

    /// Grows each rectangle over the whole of every draw that must not be cut and that it meets.
    /// Returns whether any grew.
    bool holdWhole(std::span<const Drawn> drawn) {
        bool grew = false;
        for (SDL_Rect& rect : rects_) {
            for (const Drawn& each : drawn) {
                if (!each.clipSafe && shared(rect, each.reach) > 0 && !holds(rect, each.reach)) {
                    rect = joined(rect, each.reach);
                    grew = true;
                }
            }
        }
        return grew;
    }

    /// Drops each rectangle that another holds, as grown ones may be.
    void dropHeld() {
        for (std::size_t i = 0; i < rects_.size();) {
            const bool held = std::ranges::any_of(rects_, [&](const SDL_Rect& other) {
                return &other != &rects_[i] && holds(other, rects_[i]) &&
                       (!holds(rects_[i], other) || &other < &rects_[i]);
            });
            if (held) {
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    std::vector<SDL_Rect> take() { return std::move(rects_); }

private:
    std::vector<SDL_Rect> rects_;
};

/// Where `in` draws `wanted` within a few steps of `from`, if it does.
std::size_t stepsTo(std::span<const Drawn> in, std::size_t from, const Drawn& wanted) {
    const std::size_t end = std::min(in.size(), from + kLookAhead + 1);
    for (std::size_t at = from + 1; at < end; ++at) {
        if (in[at].looksLike(wanted)) {
            return at - from;
        }
    }
    return 0;
}

} // namespace

std::vector<SDL_Rect> changesBetween(std::span<const Drawn> before, std::span<const Drawn> after) {
    // Pixels that only draws common to both frames cover, in the same order, come out the same.
    // The two are matched in order, and the rest is changed.
    Region changed;
    std::size_t old = 0;
    std::size_t now = 0;
    while (old < before.size() && now < after.size()) {
        if (before[old].looksLike(after[now])) {
            ++old;
            ++now;
            continue;
        }
        const std::size_t gone = stepsTo(before, old, after[now]);
        const std::size_t come = stepsTo(after, now, before[old]);
        if (gone != 0 && (come == 0 || gone <= come)) {
            for (const std::size_t end = old + gone; old < end; ++old) {
                changed.add(before[old].reach);
            }
        } else if (come != 0) {
            for (const std::size_t end = now + come; now < end; ++now) {
                changed.add(after[now].reach);
            }
        } else {
            changed.add(before[old++].reach);
            changed.add(after[now++].reach);
        }
    }
    for (; old < before.size(); ++old) {
        changed.add(before[old].reach);
    }
    for (; now < after.size(); ++now) {
        changed.add(after[now].reach);
    }
    do {
        changed.simplify();
    } while (changed.holdWhole(after));
    changed.dropHeld();
    // Grown rectangles may still overlap, which costs a little and is harmless: each is drawn
    // whole.
    return changed.take();
}

} // namespace engine
