#include "host/common/Drawing.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace plovix {
namespace {

/// As Mesa reads its switches: anything else leaves the default.
bool IsYes(const std::optional<std::string>& value) {
    constexpr std::array<std::string_view, 4> kYes{"1", "true", "y", "yes"};
    return value && std::ranges::find(kYes, *value) != kYes.end();
}

bool DrawsInSoftware(const std::optional<std::string>& galliumDriver) {
    constexpr std::array<std::string_view, 3> kSoftware{"llvmpipe", "softpipe", "swr"};
    return galliumDriver && std::ranges::find(kSoftware, *galliumDriver) != kSoftware.end();
}

/// Render nodes that some kernels make with no graphics card behind them.
bool IsCard(const std::string& kernelDriver) {
    return kernelDriver != "vgem" && kernelDriver != "vkms";
}

} // namespace

DrawingChoice ChooseDrawing(const DrawingOffer& offer) {
    if (offer.renderDriver) {
        return {*offer.renderDriver == "software", "SDL_RENDER_DRIVER=" + *offer.renderDriver};
    }
    if (IsYes(offer.alwaysSoftware)) {
        return {true, "LIBGL_ALWAYS_SOFTWARE=" + *offer.alwaysSoftware};
    }
    if (DrawsInSoftware(offer.galliumDriver)) {
        return {true, "GALLIUM_DRIVER=" + *offer.galliumDriver};
    }
    const auto card = std::ranges::find_if(offer.renderNodes, IsCard);
    if (card == offer.renderNodes.end() && !offer.nvidia) {
        return {true, "there is no graphics card that we may use in /dev/dri"};
    }
    const std::string name = card != offer.renderNodes.end() ? *card : "nvidia";
    if (offer.remoteDisplay) {
        return {true, "the display is across the network, away from the " + name + " card"};
    }
    if (offer.directRendering == false) {
        return {true, "the X server does not let us draw on the " + name + " card"};
    }
    return {false, "the " + name + " card draws"};
}

} // namespace plovix
