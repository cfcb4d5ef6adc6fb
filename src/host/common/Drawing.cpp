#include "host/common/Drawing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace plovix {
namespace {

bool SameLetters(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

/// As Mesa reads its switches: "1", or a yes or a true in any case. Anything else leaves the
/// default.
bool IsYes(const std::optional<std::string>& value) {
    constexpr std::array<std::string_view, 4> kYes{"y", "yes", "t", "true"};
    return value && (*value == "1" || std::ranges::any_of(kYes, [&](std::string_view yes) {
               return SameLetters(*value, yes);
           }));
}

bool DrawsInSoftware(const std::optional<std::string>& galliumDriver) {
    constexpr std::array<std::string_view, 3> kSoftware{"llvmpipe", "softpipe", "swr"};
    return galliumDriver && std::ranges::find(kSoftware, *galliumDriver) != kSoftware.end();
}

/// A render node that we may draw through: some kernels make nodes with no card behind them.
bool IsCard(const DrawingOffer& offer, const DrawingOffer::RenderNode& node) {
    const std::string& driver = node.kernelDriver;
    return !driver.empty() && driver != "vgem" && driver != "vkms" &&
           (node.ours || offer.handsOverTheCard);
}

} // namespace

DrawingChoice ChooseDrawing(const DrawingOffer& offer) {
    // As SDL reads it, in any case; but an empty value is no value.
    if (offer.renderDriver && !offer.renderDriver->empty()) {
        return {SameLetters(*offer.renderDriver, "software"),
                "SDL_RENDER_DRIVER=" + *offer.renderDriver};
    }
    if (IsYes(offer.alwaysSoftware)) {
        return {true, "LIBGL_ALWAYS_SOFTWARE=" + *offer.alwaysSoftware};
    }
    if (DrawsInSoftware(offer.galliumDriver)) {
        return {true, "GALLIUM_DRIVER=" + *offer.galliumDriver};
    }
    const auto card = std::ranges::find_if(offer.renderNodes,
                                           [&](const auto& node) { return IsCard(offer, node); });
    if (card == offer.renderNodes.end() && !offer.nvidia) {
        return {true, "there is no graphics card that we may use in /dev/dri"};
    }
    const std::string name = card != offer.renderNodes.end() ? card->kernelDriver : "nvidia";
    if (offer.remoteDisplay) {
        return {true, "the display is across the network, away from the " + name + " card"};
    }
    if (offer.directRendering == false) {
        return {true, "the X server does not let us draw on the " + name + " card"};
    }
    return {false, "the " + name + " card draws"};
}

} // namespace plovix
