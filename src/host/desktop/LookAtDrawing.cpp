// Kept apart: Xlib's macros would clash with SDL's and our own names.

#include "host/desktop/Window.h"

#include "engine/Error.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace plovix {
namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::vector<DrawingOffer::RenderNode> RenderNodes() {
    namespace fs = std::filesystem;
    std::vector<DrawingOffer::RenderNode> nodes;
    std::error_code failure;
    for (const fs::directory_entry& node : fs::directory_iterator("/dev/dri", failure)) {
        const std::string name = node.path().filename();
        if (name.starts_with("renderD")) {
            const fs::path driver = "/sys/class/drm/" + name + "/device/driver";
            std::error_code unreadable;
            nodes.push_back({.kernelDriver = fs::read_symlink(driver, unreadable).filename(),
                             .ours = access(node.path().c_str(), R_OK | W_OK) == 0});
        }
    }
    return nodes;
}

/// One short question to the X server, with no graphics library behind it.
bool Offers(Display* server, const char* extension) {
    int unused = 0;
    return XQueryExtension(server, extension, &unused, &unused, &unused) != 0;
}

} // namespace

DisplayCheck::DisplayCheck() {
    // The game takes no typed text, yet SDL opens an input method, which first reads the whole
    // table of compose sequences: a third of the time that an empty window takes to open. Unless
    // the player names a table of their own, an empty one serves. It is set here, before any other
    // thread can be reading the environment.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    // SDL goes to the X server unless it is told otherwise, and to Wayland if that fails.
    const std::optional<std::string> video = Variable(SDL_HINT_VIDEODRIVER);
    if (video && !video->starts_with("x11")) {
        return;
    }
    server = XOpenDisplay(nullptr);
    if (server == nullptr && (video || !Variable("WAYLAND_DISPLAY"))) {
        const std::optional<std::string> name = Variable("DISPLAY");
        throw engine::Error(
            "there is no display to open a window on: " +
            (name ? "cannot reach the X server at " + *name : std::string("DISPLAY is not set")));
    }
}

DisplayCheck::~DisplayCheck() {
    if (server != nullptr) {
        XCloseDisplay(server);
    }
}

DrawingOffer LookAtDrawing(Display* server) {
    DrawingOffer offer{.renderDriver = Variable(SDL_HINT_RENDER_DRIVER),
                       .alwaysSoftware = Variable("LIBGL_ALWAYS_SOFTWARE"),
                       .galliumDriver = Variable("GALLIUM_DRIVER"),
                       .renderNodes = RenderNodes(),
                       .nvidia = access("/dev/nvidiactl", R_OK | W_OK) == 0,
                       .directRendering = std::nullopt,
                       .remoteDisplay = false};
    // Without a card there is nothing to ask; under Wayland the render node is the answer.
    if ((!offer.renderNodes.empty() || offer.nvidia) && server != nullptr) {
        offer.handsOverTheCard = Offers(server, "DRI3");
        offer.directRendering =
            offer.handsOverTheCard || Offers(server, "DRI2") || Offers(server, "NV-GLX");
        // A host before the colon, as in localhost:10.0, is reached by the network.
        const std::string name = DisplayString(server);
        offer.remoteDisplay = !name.starts_with(':') && !name.starts_with("unix:");
    }
    return offer;
}

} // namespace plovix
