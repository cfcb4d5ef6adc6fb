#pragma once

#include "app/Screen.h"

namespace plovix {

/// Shows for three seconds, and then starts the level in `WhichLevelNo`.
class LoadingScreen : public Screen {
public:
    static std::shared_ptr<Scene> createScene();
    LoadingScreen();

private:
    void RedirectLevel(float elapsed);
};

} // namespace plovix
