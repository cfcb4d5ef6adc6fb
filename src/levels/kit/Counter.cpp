/*
 * Runs a number with plus, minus and confirm buttons. Touch tries them in turn through Press,
 * changes the count through Set, which keeps number and label in step, and returns whether confirm
 * was hit.
 */
#include "levels/kit/Counter.h"

#include "levels/kit/Board.h"

namespace plovix {

Counter::Counter(Screen& screen, const CounterLook& look, int start)
    : look(look), sx(screen.sx),
      plusButton(screen.AddPicture(look.buttons[0], {100, look.y}, look.scale)),
      minusButton(screen.AddPicture(look.buttons[1], {300, look.y}, look.scale)),
      enterButton(screen.AddPicture(look.buttons[2], {700, look.y}, look.scale)),
      countLabel(screen.AddLabel("", 35, {200, 50})) {
    Set(start);
}

void Counter::Set(int count) {
    enteredCount = count;
    countLabel->setText(std::to_string(enteredCount));
}

bool Counter::Press(Picture& button, Point at) const {
    if (!button.isHit(at)) {
        return false;
    }
    PlayTap();
    if (look.pulses) {
        // The pulse takes final scales, so sx is multiplied in: a look of 0.9 gives 0.8 and 0.9
        // times sx.
        button.runAction(pulse(0.2F, (look.scale - 0.1F) * sx, look.scale * sx));
    }
    return true;
}

bool Counter::Touch(Point at) {
    if (Press(*plusButton, at)) {
        Set(enteredCount + 1);
    }
    if (Press(*minusButton, at)) {
        Set(enteredCount - 1);
    }
    return Press(*enterButton, at);
}

} // namespace plovix
