/*
 * Declares the launch picture's screen, which replaces itself without any input.
 */
#pragma once

#include "app/Screen.h"

namespace plovix {

class SplashScreen : public Screen {
public:
    static std::shared_ptr<Scene> createScene();
    SplashScreen();

private:
    void Deleteclass(float elapsed);
};

} // namespace plovix
