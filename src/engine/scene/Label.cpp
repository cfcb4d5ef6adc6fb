/*
 * Breaks a text into lines, gives each letter but the blanks a pen position, and draws from those
 * stored positions. A new text or line width runs the layout again, while drawing only reads it.
 * Letters are known by their index in the text, which ties the placed ones to the optional nodes
 * that move or tint them.
 */
#include "engine/scene/Label.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"

namespace engine {

Label::Label(std::string text, const std::string& fontFile, float fontSize)
    : font_(assets().trueTypeFont(fontFile, fontSize)), text_(std::move(text)) {
    layOut();
}

Label::Label(std::string text, const std::string& bitmapFontFile)
    : font_(assets().bitmapFont(bitmapFontFile)), text_(std::move(text)) {
    layOut();
}

void Label::setText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    // The list is emptied first, since its indices belong to the old text; a letter nobody asked
    // for has a null entry.
    for (Node* stale : std::exchange(letters_, {})) {
        if (stale != nullptr) {
            stale->removeFromParent();
        }
    }
    layOut();
}

void Label::setLineWidth(float width) {
    lineWidth_ = width;
    layOut();
}

Node& Label::letter(std::size_t index) {
    // Fills the list with nulls up to the text's length, so an index past the text makes `at`
    // throw. A new node takes the label's colour of this moment and does not follow later changes.
    letters_.resize(text_.size());
    Node*& node = letters_.at(index);
    if (node == nullptr) {
        node = add<Node>();
        node->setColor(color());
    }
    return *node;
}

float Label::widthOf(std::string_view line) const {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        width += font_->advance(line[i], i + 1 < line.size() ? line[i + 1] : '\0');
    }
    return width;
}

std::vector<std::string_view> Label::lines() const {
    std::vector<std::string_view> broken;
    std::string_view rest = text_;
    while (!rest.empty()) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        while (widthOf(line) > lineWidth_ && line.find(' ') != std::string_view::npos) {
            line = line.substr(0, line.rfind(' '));
        }
        // A word too long for a line by itself goes on in the next one, as a sum without blanks.
        bool runsOn = false;
        while (widthOf(line) > lineWidth_ && line.size() > 1) {
            line.remove_suffix(1);
            runsOn = true;
        }
        broken.push_back(line);
        // Skips the blank or newline that ended the line, but nothing after a split word: "ab cd"
        // cut at "ab" leaves "cd", while "abcdef" cut at "abc" leaves "def". At least one
        // character goes each time, so the loop ends.
        rest.remove_prefix(std::min(line.size() + (runsOn ? 0 : 1), rest.size()));
    }
    return broken;
}

void Label::layOut() {
    const std::vector<std::string_view> laidOut = lines();
    Size whole{0, static_cast<float>(laidOut.size()) * font_->lineHeight()};
    for (const std::string_view line : laidOut) {
        whole.width = std::max(whole.width, widthOf(line));
    }
    setSize(whole);

    placed_.clear();
    float top = whole.height;
    for (const std::string_view line : laidOut) {
        Point pen{(whole.width - widthOf(line)) / 2, top};
        // The lines are views into text_, so the distance between the pointers is the line's index
        // in it.
        const std::size_t first = line.data() - text_.data();
        for (std::size_t index = first; index < first + line.size(); ++index) {
            if (text_[index] != ' ') {
                placed_.push_back({index, pen});
            }
            // After the last letter of the text this reads the string's closing '\0', which
            // std::string allows.
            pen.x += font_->advance(text_[index], text_[index + 1]);
        }
        top -= font_->lineHeight();
    }
}

void Label::draw(DrawList& list, const Transform& toWindow) const {
    if (!list.shows(toWindow(Rect::of(size())))) {
        return;
    }
    for (const auto& [index, pen] : placed_) {
        const Node* own = index < letters_.size() ? letters_[index] : nullptr;
        const Point at = own != nullptr ? pen + own->position() : pen;
        font_->draw(list, text_[index], toWindow * Transform{.origin = at},
                    own != nullptr ? own->color() : color(), opacity());
    }
}

} // namespace engine
