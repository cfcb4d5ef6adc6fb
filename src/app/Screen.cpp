/*
 * Creates the nodes of a screen and positions them through Place or Stretch, so callers can stay
 * in design points. The returned pointers are for adjusting a node and don't own it.
 */
#include "app/Screen.h"

namespace plovix {

Picture* Screen::AddPicture(const std::string& file, Point at, float scale, int zOrder) {
    return Place(addChild(std::make_shared<Picture>(file), zOrder), at, scale);
}

Picture* Screen::AddStretched(const std::string& file, Point at, int zOrder) {
    return Stretch(addChild(std::make_shared<Picture>(file), zOrder), at);
}

Label* Screen::AddLabel(std::string text, float size, Point at, Color color, int zOrder) {
    Label* label = addChild(std::make_shared<Label>(std::move(text), kTextFont, size), zOrder);
    label->setColor(color);
    return Place(label, at);
}

Label* Screen::AddParagraph(std::string text, float size, Point at, float lineWidth, Color color,
                            int zOrder) {
    Label* label = AddLabel(std::move(text), size, at, color, zOrder);
    label->setLineWidth(lineWidth);
    return label;
}

Label* Screen::AddBitmapLabel(std::string text, const std::string& font, Point at, float scale) {
    return Place(add<Label>(std::move(text), font), at, scale);
}

Button* Screen::AddButton(Menu& menu, const std::string& file, int tag, Point at) const {
    Button* button = Place(menu.add<Button>(file), at);
    button->setTag(tag);
    return button;
}

// Gets no tag here, which lets a menu callback tell it from the real buttons; UnlockPopup ignores
// a sender with `kNoTag`.
Button* Screen::AddShield(Menu& menu, const std::string& file) const {
    return Stretch(menu.add<Button>(file));
}

void Screen::PlayClick() {
    audio().playEffect("btn_click.mp3");
}

// Ends at scale `sx`, so it suits only nodes that rest there. MainScreen's buttons rest at `sy` or
// `m` and have Squeeze instead.
void Screen::PressFeedback(Node& button, float seconds) const {
    PlayClick();
    button.runAction(pulse(seconds, 0.9F * sx, sx));
}

} // namespace plovix
