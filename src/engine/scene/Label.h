#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace engine {

class Font;

/// ASCII text in centred lines.
class Label : public Node {
public:
    /// In a TrueType font.
    Label(std::string text, const std::string& fontFile, float fontSize);
    /// In a bitmap font, at its own size.
    Label(std::string text, const std::string& bitmapFontFile);

    const std::string& text() const { return text_; }
    /// A new text drops the tints and moves of the letters.
    void setText(std::string text);
    /// Longer lines wrap at blanks, and a word longer than a line between its letters. In the
    /// label's own units.
    void setLineWidth(float width);
    /// The lines as they are laid out, without the blanks at which they wrap.
    std::vector<std::string_view> lines() const;

    /// A node that stands for one letter of the text: its position moves the letter from its
    /// place, and its colour replaces the label's.
    Node& letter(std::size_t index);

    void draw(DrawList& list, const Transform& toWindow) const override;

private:
    struct PlacedLetter {
        std::size_t index;
        /// The letter's left end, at the top of its line.
        Point pen;
    };

    float widthOf(std::string_view line) const;
    void layOut();

    std::shared_ptr<const Font> font_;
    std::string text_;
    float lineWidth_ = INFINITY;
    std::vector<PlacedLetter> placed_;
    std::vector<Node*> letters_;
};

} // namespace engine
