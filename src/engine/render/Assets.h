#pragma once

#include "engine/Error.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Font;
class Image;
class Typeface;

/// The path of an asset file. Fails if there is no such file.
std::string assetPath(const std::string& folder, const std::string& name);
Error damagedAsset(const std::string& path, const std::string& reason);

/// The pictures and fonts of a folder, each read once.
class Assets {
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    std::string pathOf(const std::string& name) const { return assetPath(folder_, name); }
    std::shared_ptr<const Image> image(const std::string& name);
    std::shared_ptr<const Font> bitmapFont(const std::string& name);
    std::shared_ptr<const Font> trueTypeFont(const std::string& name, float size);

    /// Drops the pictures that nobody else holds, and the rendered glyphs.
    void releaseUnused();

private:
    std::string folder_;
    std::map<std::string, std::shared_ptr<const Image>> images_;
    std::map<std::string, std::shared_ptr<const Font>> bitmapFonts_;
    std::map<std::string, std::shared_ptr<Typeface>> typefaces_;
};

} // namespace engine
