#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plovix {

/// What the machine offers for drawing, found out without loading a graphics driver.
struct DrawingOffer {
    /// SDL_RENDER_DRIVER, LIBGL_ALWAYS_SOFTWARE and GALLIUM_DRIVER, where they are set.
    std::optional<std::string> renderDriver;
    std::optional<std::string> alwaysSoftware;
    std::optional<std::string> galliumDriver;
    /// The render nodes in /dev/dri.
    struct RenderNode {
        /// Empty where /sys does not say.
        std::string kernelDriver;
        /// Whether we may open it ourselves.
        bool ours = true;
    };
    std::vector<RenderNode> renderNodes;
    /// /dev/nvidiactl, whose driver needs no render node.
    bool nvidia = false;
    /// Whether the X server lets its clients draw on the card themselves (DRI3, DRI2 or NV-GLX).
    /// Unknown where there is no X server to ask.
    std::optional<bool> directRendering;
    /// Whether the X server opens the card itself and hands it to its clients (DRI3), who then
    /// need no right to open it.
    bool handsOverTheCard = false;
    /// An X server across the network, as over ssh, which cannot lend its clients a card.
    bool remoteDisplay = false;
};

struct DrawingChoice {
    /// SDL's software renderer into a plain window, rather than OpenGL.
    bool software = false;
    /// One line for the debug log.
    std::string why;
};

/// Where OpenGL would only be emulated on the processor, SDL's software renderer draws the same
/// frames for far less memory and a quicker start.
DrawingChoice ChooseDrawing(const DrawingOffer& offer);

} // namespace plovix
