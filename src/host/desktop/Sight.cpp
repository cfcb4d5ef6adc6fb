// Kept apart: Xlib's macros would clash with SDL's and our own names.

#include "host/desktop/Window.h"

#include "engine/services/Log.h"

#include <SDL_syswm.h>

namespace plovix {
namespace {

int (*earlierHandler)(Display*, XErrorEvent*) = nullptr;

/// A window manager may do away with a window of its own, such as the frame that it put around
/// ours, while SDL asks about it; Xlib would end the game for that.
int ToleratingGoneWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) {
        engine::logDebug("the X server has no window 0x%lx any more", error->resourceid);
        return 0;
    }
    return earlierHandler(display, error);
}

} // namespace

void TolerateGoneWindows(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (earlierHandler == nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
        info.subsystem == SDL_SYSWM_X11) {
        earlierHandler = XSetErrorHandler(ToleratingGoneWindows);
    }
}

bool IsMappedOnX(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    XWindowAttributes attributes;
    return XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0 ||
           attributes.map_state == IsViewable;
}

bool AffectsSight(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    const int type = message.msg.x11.event.type;
    return type == MapNotify || type == UnmapNotify || type == ReparentNotify;
}

} // namespace plovix
