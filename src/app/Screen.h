#pragma once

#include "app/SharedState.h"
#include "engine/Engine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/services/Log.h"
#include "engine/time/Actions.h"

namespace plovix {

inline constexpr Size kDesignSize{768, 1024};
inline constexpr Point kCenter = kDesignSize.center();
inline constexpr float kFadeSeconds = 0.5F;
/// Whatever covers a screen or a level lies in front of everything on it.
inline constexpr int OverlayZOrder = 9999;

inline constexpr const char* kTextFont = "FRAHV.TTF";
inline constexpr const char* kAnswerFont = "font_1.fnt";
inline constexpr const char* kTitleFont = "font_2.fnt";
inline constexpr const char* kBackdrop = "default_bg.png";

/// A layer that is laid out on the design grid, which `sx` and `sy` stretch to the window. The
/// `Add` members take design points, and scales that they multiply by `sx`.
class Screen : public Node {
public:
    const float sx = director().windowSize().width / kDesignSize.width;
    const float sy = director().windowSize().height / kDesignSize.height;

    /// Where a design point lies in the window.
    Point At(Point design) const { return {design.x * sx, design.y * sy}; }

    template <class Kind> Kind* Place(Kind* node, Point at, float scale = 1) const {
        node->setPosition(At(at));
        node->setScale(scale * sx);
        return node;
    }

    /// Places a node that must follow the window's shape.
    template <class Kind> Kind* Stretch(Kind* node, Point at = kCenter) const {
        node->setPosition(At(at));
        node->setScale(sx, sy);
        return node;
    }

    Picture* AddPicture(const std::string& file, Point at, float scale = 1, int zOrder = 0);
    Picture* AddStretched(const std::string& file, Point at = kCenter, int zOrder = 0);
    Label* AddLabel(std::string text, float size, Point at, Color color = kWhite, int zOrder = 0);
    /// A label whose lines wrap at `lineWidth`.
    Label* AddParagraph(std::string text, float size, Point at, float lineWidth,
                        Color color = kWhite, int zOrder = 0);
    Label* AddBitmapLabel(std::string text, const std::string& font, Point at, float scale = 1);

protected:
    /// A menu that calls a member of this screen.
    template <class Self> Menu* AddMenu(void (Self::*callback)(Button&), int zOrder = 0) {
        return addChild(std::make_shared<Menu>(std::bind_front(callback, static_cast<Self*>(this))),
                        zOrder);
    }
    Button* AddButton(Menu& menu, const std::string& file, int tag, Point at) const;
    /// A stretched button that only keeps touches from what lies behind it.
    Button* AddShield(Menu& menu, const std::string& file) const;

    static void PlayClick();
    /// The click, and a dip in size that takes `seconds` each way.
    void PressFeedback(Node& button, float seconds = 0.2F) const;
};

/// A screen that is built in advance and parked outside the window until it is needed.
class Popup : public Screen {
public:
    Popup() { Park(); }

    void Show() { setPosition({0, 0}); }
    void Park() { setPosition({5555, 55555}); }
    bool IsShown() const { return position().x == 0; }
};

} // namespace plovix
