// Kept apart: Xlib's macros would clash with SDL's and our own names.

#include "host/desktop/Window.h"

#include <SDL_syswm.h>

namespace plovix {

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
