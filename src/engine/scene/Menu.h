#pragma once

#include "engine/scene/Picture.h"

#include <functional>

namespace engine {

/// A picture that can be pressed, once it is in a menu.
class Button : public Picture {
public:
    using Picture::Picture;

    /// Called before the menu's callback.
    virtual void onPressed() {}
};

/// Swaps its two pictures at every press.
class ToggleButton : public Button {
public:
    ToggleButton(const std::string& shown, std::string other)
        : Button(shown), other_(std::move(other)) {}

    void onPressed() override;

private:
    std::string other_;
};

/// Gives a touch to its front-most visible button, swallows it, and calls back if the finger is
/// lifted inside that button.
class Menu : public Node {
public:
    using Callback = std::function<void(Button& sender)>;

    explicit Menu(Callback callback);

    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool keepsTouch(Point at) const override { return buttonAt(at) != nullptr; }
    void onTouchBegan(Point at) override { pressed_ = buttonAt(at); }
    void onTouchEnded(Point at) override;

private:
    Button* buttonAt(Point at) const;

    Callback callback_;
    const Button* pressed_ = nullptr;
    bool enabled_ = true;
};

} // namespace engine
