/*
 * Lays out the keys and turns touches into edits of an Entry. Touch finds the key, clears or
 * types, and reports the key and whether it was OK; judging the number is left to the caller.
 */
#include "levels/kit/Keypad.h"

namespace plovix {
namespace {

// Keys are numbered from 1, as their pictures and notes are.
constexpr int kClear = 10;
constexpr int kZero = 11;
constexpr int kOk = 12;

Pictures AddKeys(Screen& screen, Point firstKey) {
    const Grid grid{.columns = 3, .first = firstKey, .step = {130, -120}};
    Pictures keys;
    for (int key = 1; key <= kOk; ++key) {
        keys.push_back(screen.AddPicture(format("game_7_btn_%d.png", key), grid[key - 1]));
    }
    return keys;
}

} // namespace

bool Entry::Type(int digit) {
    // Length is what counts, so a leading zero takes up room: 0 and 5 fill the entry, which reads
    // as 5.
    if (typedDigits.size() == 2) {
        return false;
    }
    typedDigits += std::to_string(digit);
    entryLabel->setText(typedDigits);
    return true;
}

void Entry::Clear() {
    typedDigits.clear();
    entryLabel->setText(prompt);
}

Keypad::Keypad(Screen& screen, Point firstKey) : keys(AddKeys(screen, firstKey)) {}

Keypad::Press Keypad::Touch(Point at, Entry& entry) const {
    const std::optional<int> hit = FirstHit(keys, at);
    if (!hit) {
        return {};
    }
    const int key = *hit + 1;
    if (key == kClear) {
        entry.Clear();
    } else if (key != kOk && !entry.Type(key == kZero ? 0 : key)) {
        // A refused digit leaves before the note and counts as no press.
        return {};
    }
    audio().playEffect(format("g6_tap_%d.mp3", key));
    return {keys[*hit], key == kOk};
}

} // namespace plovix
