/*
 * Finds the button under a touch and presses it only if the touch also began on it.
 */
#include "engine/scene/Menu.h"

#include <utility>

namespace engine {

void ToggleButton::onPressed() {
    setFile(std::exchange(other_, file()));
}

Menu::Menu(Callback callback) : callback_(std::move(callback)) {
    setTouchMode(TouchMode::Swallows);
}

Button* Menu::buttonAt(Point at) const {
    // Children are kept in drawing order, so going backwards meets the front-most first; a
    // disabled menu finds none.
    for (auto child = children().rbegin(); enabled_ && child != children().rend(); ++child) {
        auto* button = dynamic_cast<Button*>(child->get());
        if (button != nullptr && button->isVisible() && button->isHit(at)) {
            return button;
        }
    }
    return nullptr;
}

void Menu::onTouchEnded(Point at) {
    Button* button = buttonAt(at);
    if (button != nullptr && button == pressed_) {
        button->onPressed();
        callback_(*button);
    }
}

} // namespace engine
