#pragma once

#include "levels/kit/Board.h"

namespace plovix {

/// A number of up to two digits in a label, which shows a prompt while nothing is typed.
class Entry {
public:
    /// The label's text is the prompt.
    explicit Entry(Label* label) : entryLabel(label), prompt(label->text()) {}

    /// An empty entry reads as 0.
    int Value() const { return std::atoi(typedDigits.c_str()); }
    /// False if there is no room for the digit.
    bool Type(int digit);
    void Clear();

    Label* const entryLabel;

private:
    std::string prompt;
    std::string typedDigits;
};

/// Twelve keys in four rows: 1 to 9, then clear, 0 and OK.
class Keypad {
public:
    struct Press {
        /// Null if the touch missed, or was a third digit.
        Picture* key = nullptr;
        bool ok = false;
    };

    explicit Keypad(Screen& screen, Point firstKey = {250, 440});

    /// Presses the key under a touch, with its note, and types into `entry`.
    Press Touch(Point at, Entry& entry) const;

    const Pictures keys;
};

} // namespace plovix
