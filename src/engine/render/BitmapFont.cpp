/*
 * Reads a text description of a bitmap font into tables of glyphs and kerning pairs, from which
 * `advance` measures and `draw` adds parts of the picture to a draw list. Lines are handled in
 * file order: a page line must name the picture before the char lines, which need its height and
 * are passed over without it. Vertical coordinates are turned from top-down to bottom-up while
 * loading.
 */
#include "engine/render/BitmapFont.h"

#include "engine/render/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <fstream>

namespace engine {
namespace {

/// One line of the file: a kind, then fields of the form name=value.
struct Record {
    std::string line;

    // The added space keeps `char` from matching a line that starts with `chars`.
    bool is(const std::string& kind) const { return line.starts_with(kind + ' '); }

    const char* field(const std::string& name) const {
        const std::size_t at = line.find(' ' + name + '=');
        // The 2 skips the space and the equals sign. A missing field gives an empty text, which
        // `number` and `letter` turn into 0.
        return at == std::string::npos ? "" : &line[at + name.size() + 2];
    }
    float number(const std::string& name) const {
        return static_cast<float>(std::atoi(field(name)));
    }
    char letter(const std::string& name) const { return static_cast<char>(std::atoi(field(name))); }
    std::string quoted(const std::string& name) const {
        const std::string rest = field(name);
        // For "a.png" the closing quote is at index 6, so 5 letters are taken.
        return rest.empty() ? rest : rest.substr(1, rest.find('"', 1) - 1);
    }

    /// The glyph's box when its top left corner is at this point.
    Rect box(float left, float top) const {
        return {left, top - number("height"), left + number("width"), top};
    }
};

} // namespace

BitmapFont::BitmapFont(Assets& assets, const std::string& file) {
    const std::string path = assets.pathOf(file);
    std::ifstream input(path);
    for (Record record; std::getline(input, record.line);) {
        if (record.is("common")) {
            lineHeight_ = record.number("lineHeight");
        } else if (record.is("page")) {
            picture_ = assets.image(record.quoted("file"));
        } else if (record.is("char") && picture_) {
            // In a picture 256 high, a glyph with y 10 and height 20 gets top 246 and bottom 226.
            glyphs_[record.letter("id")] = {
                record.box(record.number("x"), picture_->size().height - record.number("y")),
                record.box(record.number("xoffset"), -record.number("yoffset")),
                record.number("xadvance")};
        } else if (record.is("kerning")) {
            kerning_[{record.letter("first"), record.letter("second")}] = record.number("amount");
        }
    }
    // A file that cannot be read yields no glyphs and ends here too.
    if (glyphs_.empty() || lineHeight_ <= 0) {
        throw damagedAsset(path, "it is not a bitmap font");
    }
}

float BitmapFont::advance(char letter, char next) const {
    const auto glyph = glyphs_.find(letter);
    const auto pair = kerning_.find({letter, next});
    return (glyph != glyphs_.end() ? glyph->second.advance : 0) +
           (pair != kerning_.end() ? pair->second : 0);
}

void BitmapFont::draw(DrawList& list, char letter, const Transform& toWindow, Color color,
                      std::uint8_t opacity) const {
    // A letter without a glyph draws nothing, and `advance` counts no glyph width for it.
    if (const auto found = glyphs_.find(letter); found != glyphs_.end()) {
        const Glyph& glyph = found->second;
        list.add(
            {.image = picture_.get(), .part = glyph.inPicture, .color = color, .opacity = opacity},
            glyph.fromPen, toWindow);
    }
}

} // namespace engine
