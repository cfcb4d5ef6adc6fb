#include "host/common/Options.h"

#include <charconv>
#include <filesystem>

namespace plovix {
namespace {

std::optional<float> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), side);
    if (failure != std::errc{} || end != text.end() || side < 64 || side > 4096) {
        return std::nullopt;
    }
    return static_cast<float>(side);
}

} // namespace

std::optional<engine::Size> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<float> width = ParseSide(text.substr(0, cross));
    const std::optional<float> height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(engine::Size{*width, *height}) : std::nullopt;
}

std::string FindAssetFolder() {
    namespace fs = std::filesystem;
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs.parent_path() / "share/plovix/assets";
    return !fs::exists(programs / "assets") && fs::exists(installed) ? installed
                                                                     : programs / "assets";
}

} // namespace plovix
