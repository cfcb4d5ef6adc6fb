#pragma once

#include "app/Screen.h"

namespace plovix {

struct CounterLook {
    /// The pictures of plus, minus and confirm.
    std::array<const char*, 3> buttons;
    float scale = 0.9F;
    float y = 60;
    bool pulses = true;
};

inline constexpr std::array kButtonsWithTick{"game_23_sphere_plus.png", "game_23_sphere_minus.png",
                                             "game_23_sphere_enter.png"};
inline constexpr std::array kButtonsWithOk{"game_29_btn_plus.png", "game_29_btn_min.png",
                                           "game_29_btn_ok.png"};

/// A number without bounds along the bottom edge, set with plus and minus and then confirmed.
class Counter {
public:
    Counter(Screen& screen, const CounterLook& look, int start = 0);

    int Value() const { return enteredCount; }
    void Set(int count);
    /// Presses the button under a touch. True if that was confirm.
    bool Touch(Point at);

private:
    bool Press(Picture& button, Point at) const;

    const CounterLook look;
    const float sx;
    Picture* const plusButton;
    Picture* const minusButton;
    Picture* const enterButton;
    Label* const countLabel;
    int enteredCount = 0;
};

} // namespace plovix
