/*
 * Measures letters at one large size and keeps the results as shares of the font size, but renders
 * glyphs at the pixel size they are drawn at. A sized font scales the shares for layout and asks
 * the typeface it shares for glyph images when drawing. Metrics, kerning and glyphs are worked out
 * on first use and kept in maps.
 */
#include "engine/render/Typeface.h"

#include "engine/Handle.h"
#include "engine/render/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <SDL_ttf.h>

#include <utility>

namespace engine {
namespace {

/// Large enough that rounding to whole pixels does not show in the measurements.
constexpr int kMeasuringSize = 1000;

// A measured 620 becomes 0.62, which at size 24 is 14.88 units.
float shareOfSize(int measured) {
    return static_cast<float>(measured) / kMeasuringSize;
}

} // namespace

// The library is declared first, so it starts before the fonts are opened and quits after they are
// closed. Rendering has a font of its own, so that changing its size leaves the measurements
// alone.
struct Typeface::Faces {
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    } library;

    Handle<TTF_Font, TTF_CloseFont> measuring;
    Handle<TTF_Font, TTF_CloseFont> rendering;
    int renderingSize = kMeasuringSize;
};

class Typeface::SizedFont final : public Font {
public:
    SizedFont(std::shared_ptr<Typeface> face, float size) : face_(std::move(face)), size_(size) {}

    float lineHeight() const override { return face_->lineHeight_ * size_; }

    float advance(char letter, char next) const override {
        return (face_->metrics(letter).advance + face_->kerning(letter, next)) * size_;
    }

    void draw(DrawList& list, char letter, const Transform& toWindow, Color color,
              std::uint8_t opacity) const override {
        const float pixelsPerUnit = toWindow.up.length() * list.pixelScale();
        const int pixelSize = static_cast<int>(std::lround(size_ * pixelsPerUnit));
        if (pixelSize < 2) {
            return;
        }
        const Glyph& glyph = face_->glyph(letter, pixelSize);
        const Size pixels = glyph.image->size();
        const float left = -face_->metrics(letter).overhang * size_;
        // Heights grow upwards, with the line's top at 0. With size 24, 2 pixels per unit, ascent_
        // 0.95 and a glyph ascent of 44 pixels, the baseline is at -22.8 and the image's top 22
        // above it, at -0.8.
        const float top = glyph.ascent / pixelsPerUnit - face_->ascent_ * size_;
        list.add(
            {.image = glyph.image.get(),
             .part = Rect::of(pixels),
             .color = color,
             .opacity = opacity,
             .crisp = true},
            {left, top - pixels.height / pixelsPerUnit, left + pixels.width / pixelsPerUnit, top},
            toWindow);
    }

private:
    std::shared_ptr<Typeface> face_;
    float size_;
};

Typeface::Typeface(std::string path) : path_(std::move(path)), faces_(std::make_unique<Faces>()) {
    for (auto* face : {&faces_->measuring, &faces_->rendering}) {
        face->reset(TTF_OpenFont(path_.c_str(), kMeasuringSize));
        if (!*face) {
            throw damagedAsset(path_, SDL_GetError());
        }
        TTF_SetFontHinting(face->get(), TTF_HINTING_NONE);
    }
    // The gap between lines goes half above and half below the letters.
    const TTF_Font* face = faces_->measuring.get();
    lineHeight_ = shareOfSize(TTF_FontLineSkip(face));
    // An ascent of 900, a line skip of 1200 and a height of 1100 give 900 + 50, so 0.95.
    ascent_ =
        shareOfSize(TTF_FontAscent(face) + (TTF_FontLineSkip(face) - TTF_FontHeight(face)) / 2);
}

// Faces is complete only here, and its unique_ptr needs that to delete it.
Typeface::~Typeface() = default;

// The typeface must already be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<const Font> Typeface::atSize(float size) {
    return std::make_shared<SizedFont>(shared_from_this(), size);
}

const Typeface::Metrics& Typeface::metrics(char letter) {
    const auto [entry, isNew] = metrics_.try_emplace(letter);
    if (isNew) {
        int left = 0;
        int advance = 0;
        TTF_GlyphMetrics(faces_->measuring.get(), letter, &left, nullptr, nullptr, nullptr,
                         &advance);
        // A left edge of -50 gives an overhang of 0.05, and one right of the pen gives none.
        entry->second = {shareOfSize(advance), shareOfSize(std::max(0, -left))};
    }
    return entry->second;
}

float Typeface::kerning(char letter, char next) {
    const auto [entry, isNew] = kerning_.try_emplace({letter, next});
    if (isNew) {
        entry->second =
            shareOfSize(TTF_GetFontKerningSizeGlyphs(faces_->measuring.get(), letter, next));
    }
    return entry->second;
}

const Typeface::Glyph& Typeface::glyph(char letter, int pixelSize) {
    // An entry without an image is still to be rendered. If rendering throws, it stays so and the
    // next call tries again.
    Glyph& glyph = glyphs_[{pixelSize, letter}];
    if (glyph.image) {
        return glyph;
    }
    TTF_Font* face = faces_->rendering.get();
    if (std::exchange(faces_->renderingSize, pixelSize) != pixelSize) {
        TTF_SetFontSize(face, pixelSize);
    }
    // White, so that the color is left to the draw.
    Surface pixels = adoptSurface(TTF_RenderGlyph_Blended(face, letter, {255, 255, 255, kOpaque}));
    if (!pixels) {
        throw damagedAsset(path_, SDL_GetError());
    }
    glyph = {std::make_shared<Image>(std::move(pixels)), static_cast<float>(TTF_FontAscent(face))};
    return glyph;
}

} // namespace engine
