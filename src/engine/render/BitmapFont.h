/*
 * Keeps rectangles and an advance for each letter, and a distance for pairs of letters, beside one
 * picture, for `draw` to add letters to a DrawList.
 */
#pragma once

#include "engine/render/Font.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Assets;
class Image;

/// A font in the BMFont text format, with one picture.
class BitmapFont final : public Font {
public:
    BitmapFont(Assets& assets, const std::string& file);

    float lineHeight() const override { return lineHeight_; }
    float advance(char letter, char next) const override;
    void draw(DrawList& list, char letter, const Transform& toWindow, Color color,
              std::uint8_t opacity) const override;

private:
    struct Glyph {
        Rect inPicture;
        Rect fromPen;
        float advance = 0;
    };

    // Shared, so that the picture lives at least as long as the font: a Sprite points at its image
    // without owning it.
    std::shared_ptr<const Image> picture_;
    float lineHeight_ = 0;
    std::map<char, Glyph> glyphs_;
    std::map<std::pair<char, char>, float> kerning_;
};

} // namespace engine
