// Kept apart: Xlib's macros would clash with SDL's and our own names.

#include "host/desktop/Window.h"

#include "engine/Error.h"

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ranges>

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

/// Whether something listens on this socket, as a compositor would.
bool Answers(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int end = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answered =
        end >= 0 && connect(end, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (end >= 0) {
        close(end);
    }
    return answered;
}

/// Looks where a Wayland client would: at the socket that WAYLAND_DISPLAY names, wayland-0 if it
/// names none, in XDG_RUNTIME_DIR unless the name is a whole path. Says why, if no compositor is
/// there.
std::optional<std::string> WhyNoCompositor() {
    if (Variable("WAYLAND_SOCKET")) {
        return std::nullopt; // One that is already open, handed down by whoever started the game.
    }
    const std::string socket = Variable("WAYLAND_DISPLAY").value_or("wayland-0");
    const std::optional<std::string> folder = Variable("XDG_RUNTIME_DIR");
    if (!socket.starts_with('/') && !folder) {
        return "XDG_RUNTIME_DIR is not set, to find the Wayland socket " + socket + " in";
    }
    const std::string path = socket.starts_with('/') ? socket : *folder + "/" + socket;
    if (Answers(path)) {
        return std::nullopt;
    }
    return "no Wayland compositor answers at " + path;
}

} // namespace

DisplayCheck::DisplayCheck() {
    // The game takes no typed text, yet SDL opens an input method, which first reads the whole
    // table of compose sequences: a third of the time that an empty window takes to open. Unless
    // the player names a table of their own, an empty one serves. It is set here, before any other
    // thread can be reading the environment.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    // SDL goes to the X server unless it is told otherwise, and to Wayland if that fails and
    // WAYLAND_DISPLAY is set. It may be told a list of drivers to try; of any others than these
    // two there is nothing to ask.
    std::vector<std::string> drivers{"x11"};
    if (Variable("WAYLAND_DISPLAY")) {
        drivers.emplace_back("wayland");
    }
    if (const std::optional<std::string> video = Variable(SDL_HINT_VIDEODRIVER)) {
        drivers.clear();
        for (const auto& driver : std::views::split(*video, ',')) {
            drivers.emplace_back(driver.begin(), driver.end());
        }
    }
    if (std::ranges::any_of(drivers, [](const std::string& driver) {
            return driver != "x11" && driver != "wayland";
        })) {
        return;
    }

    std::string reasons;
    for (const std::string& driver : drivers) {
        std::optional<std::string> reason;
        if (driver == "x11") {
            server = XOpenDisplay(nullptr);
            const std::optional<std::string> name = Variable("DISPLAY");
            if (server == nullptr) {
                reason = name ? "cannot reach the X server at " + *name : "DISPLAY is not set";
            }
        } else {
            reason = WhyNoCompositor();
        }
        if (!reason) {
            return;
        }
        reasons += (reasons.empty() ? ": " : "; ") + *reason;
    }
    throw engine::Error("there is no display to open a window on" + reasons);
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
