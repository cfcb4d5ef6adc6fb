/*
 * Reads a window size from a text such as 768x1024, says why a text is refused, and finds the
 * asset folder on disk. ParseSize and WhatIsWrongWithSize share ParseSides and IsInBounds, so the
 * message is empty for just those texts that give a size.
 */
#include "host/common/Options.h"

#include <charconv>
#include <filesystem>
#include <string>
#include <utility>

namespace plovix {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 4096;

/// A side in pixels, which may be out of bounds, or none if it is not a whole number.
std::optional<long> ParseSide(std::string_view text) {
    long side = 0;
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), side);
    if (end != text.end() ||
        (failure != std::errc{} && failure != std::errc::result_out_of_range)) {
        return std::nullopt;
    }
    // A number too big for a long comes out as 4097, so that the player hears of the bounds and
    // not of the form.
    return failure == std::errc{} ? side : kLargestSide + 1L;
}

std::pair<std::optional<long>, std::optional<long>> ParseSides(std::string_view text) {
    // Splits at the first x: 768x1024x2 leaves 1024x2 for the height, which is no number.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return {};
    }
    return {ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1))};
}

bool IsInBounds(long side) {
    return side >= kSmallestSide && side <= kLargestSide;
}

} // namespace

std::optional<engine::Size> ParseSize(std::string_view text) {
    const auto [width, height] = ParseSides(text);
    if (!width || !height || !IsInBounds(*width) || !IsInBounds(*height)) {
        return std::nullopt;
    }
    return engine::Size{static_cast<float>(*width), static_cast<float>(*height)};
}

std::string WhatIsWrongWithSize(std::string_view text) {
    const auto [width, height] = ParseSides(text);
    if (!width || !height) {
        return "is not written as WxH, like 768x1024";
    }
    if (!IsInBounds(*width) || !IsInBounds(*height)) {
        return "is out of bounds: each side is from " + std::to_string(kSmallestSide) + " to " +
               std::to_string(kLargestSide) + " pixels";
    }
    return "";
}

std::string FindAssetFolder() {
    namespace fs = std::filesystem;
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs.parent_path() / "share/plovix/assets";
    // A program in /usr/bin gets /usr/share/plovix/assets only if /usr/bin/assets is missing. If
    // neither exists, the folder beside the program is the answer.
    return !fs::exists(programs / "assets") && fs::exists(installed) ? installed
                                                                     : programs / "assets";
}

} // namespace plovix
