#pragma once

#include "app/Screen.h"

namespace plovix {

/// A panel over a level, under the level's title. For its first moment only the panel takes
/// touches; then a backdrop comes up behind it and takes all the rest.
class Overlay : public Screen {
protected:
    /// What shows around the panel until then.
    enum class Entrance { OverBackdrop, OverLevel };

    explicit Overlay(Entrance entrance);

    /// Hears every button of the menu, the untagged panel and backdrop too.
    virtual void buttonCallback(Button& sender) = 0;
    /// Lets touches through to the level, slides off to the left and removes itself.
    void SlideAway(float seconds);

    Menu* menu = nullptr;

private:
    Picture* background = nullptr;
    Button* blocker = nullptr;
};

} // namespace plovix
