#pragma once

#include "play/Overlay.h"

namespace plovix {

class Level;

/// Opens every round with its instruction, and keeps the level paused until Continue.
class HintPopup : public Overlay {
public:
    explicit HintPopup(Level& level);

    Label* const hintLabel = AddParagraph("", 35, {384, 612}, 600, kBlack);

private:
    enum Tag { kContinue = 3 };

    void buttonCallback(Button& sender) override;

    Level& level;
};

} // namespace plovix
