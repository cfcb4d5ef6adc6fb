/*
 * Plays a run of prompts over three coloured buttons, where six right taps win the round and one
 * wrong tap loses it. GenerateNext sets the colours, mustTap and namedButton together, and
 * onTouchBegan judges the next tap against them.
 */
#include "levels/Level4.h"

#include "levels/kit/Tints.h"

namespace plovix {
namespace {

constexpr int kPointsNeeded = 6;

} // namespace

void Level4::StartRound() {
    score = 0;
    GenerateNext();
}

void Level4::GenerateNext() {
    const std::vector<int> colours = chance().distinct(3, 0, kTints.size() - 1);
    const std::vector<int> buttons = chance().permutation(3);
    for (int i = 0; i < 3; ++i) {
        // Colour i goes on button buttons[i], so the first entries of both lists belong together:
        // the named colour sits on namedButton.
        colourButtons[buttons[i]]->setColor(kTints[colours[i]].color);
    }
    mustTap = chance().coinFlip();
    namedButton = buttons.front();
    const Tint& namedColour = kTints[colours.front()];

    // The label is empty only before the level's first prompt, since later prompts overwrite the
    // text.
    const bool isFirst = instructionLabel->text().empty();
    const char* pattern = mustTap   ? "Tap %s button "
                          : isFirst ? "Don't Tap %s Button "
                                    : "Don't tap %s button ";
    instructionLabel->setText(format(pattern, namedColour.capitals));

    // Either way the ink points at a wrong button.
    const Color ink = mustTap ? kTints[colours.back()].color : namedColour.color;
    const std::string_view word = namedColour.capitals;
    const std::size_t start = instructionLabel->text().find(word);
    for (std::size_t i = 0; i < word.size(); ++i) {
        instructionLabel->letter(start + i).setColor(ink);
    }
}

void Level4::onTouchBegan(Point at) {
    const std::optional<int> hit = FirstHit(colourButtons, at);
    if (!hit) {
        return;
    }
    PlayTap();
    colourButtons[*hit]->runAction(pulse(0.2F, 0.9F * sx, sx));
    // With mustTap only the named button is right; without it, either of the other two is. Tapping
    // the named one then gives true != false and loses.
    if ((hit == namedButton) != mustTap) {
        LoseRound();
    } else if (++score < kPointsNeeded) {
        GenerateNext();
    } else {
        WinRound(0.5F);
    }
}

} // namespace plovix
