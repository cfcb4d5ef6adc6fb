#pragma once

#include "engine/render/Font.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Image;

/// A TrueType file. Text is measured apart from any size, so it is laid out alike on every
/// display; a glyph is rendered once for each size in pixels that it is drawn at.
class Typeface : public std::enable_shared_from_this<Typeface> {
public:
    explicit Typeface(std::string path);
    ~Typeface();

    std::shared_ptr<const Font> atSize(float size);
    void releaseGlyphs() { glyphs_.clear(); }

private:
    class SizedFont;
    struct Faces;

    /// In shares of the font size.
    struct Metrics {
        float advance = 0;
        /// How far the glyph reaches to the left of the pen.
        float overhang = 0;
    };

    struct Glyph {
        std::shared_ptr<const Image> image;
        /// Pixels from the image's top edge down to the baseline.
        float ascent = 0;
    };

    const Metrics& metrics(char letter);
    float kerning(char letter, char next);
    const Glyph& glyph(char letter, int pixelSize);

    std::string path_;
    std::unique_ptr<Faces> faces_;
    float lineHeight_ = 0;
    float ascent_ = 0;
    std::map<char, Metrics> metrics_;
    std::map<std::pair<char, char>, float> kerning_;
    std::map<std::pair<int, char>, Glyph> glyphs_;
};

} // namespace engine
