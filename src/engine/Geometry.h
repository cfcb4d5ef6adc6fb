#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point center() const { return {width / 2, height / 2}; }
};

/// An upright box. An empty one contains no point, not even its own centre, and meets no box.
struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect around(Point middle, Size size) {
        const Point half = size.center();
        return {middle.x - half.x, middle.y - half.y, middle.x + half.x, middle.y + half.y};
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr Point center() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool empty() const { return right <= left || top <= bottom; }
    constexpr bool contains(Point at) const {
        return !empty() && left <= at.x && at.x <= right && bottom <= at.y && at.y <= top;
    }
    constexpr bool intersects(const Rect& other) const {
        return !empty() && !other.empty() && left <= other.right && other.left <= right &&
               bottom <= other.top && other.bottom <= top;
    }
};

/// Maps one space into another: where its two axes and its origin land.
struct Transform {
    Point across{1, 0};
    Point up{0, 1};
    Point origin{};

    constexpr Point operator()(Point at) const { return across * at.x + up * at.y + origin; }

    /// The upright box around the image of a box.
    Rect operator()(const Rect& box) const {
        return Rect::around((*this)(box.center()),
                            {std::abs(across.x) * box.width() + std::abs(up.x) * box.height(),
                             std::abs(across.y) * box.width() + std::abs(up.y) * box.height()});
    }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {across * inner.across.x + up * inner.across.y,
                across * inner.up.x + up * inner.up.y, (*this)(inner.origin)};
    }

    /// A transform that flattens its space has no inverse; everything then maps to the origin.
    constexpr Transform inverse() const {
        const float area = across.x * up.y - across.y * up.x;
        const float factor = area == 0 ? 0 : 1 / area;
        Transform back{Point{up.y, -across.y} * factor, Point{-up.x, across.x} * factor, {}};
        back.origin = back(origin) * -1;
        return back;
    }
};

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr std::uint8_t kOpaque = 255;
inline constexpr float kRadiansPerDegree = 3.14159265358979F / 180;

} // namespace engine
