/*
 * Finds asset files in a folder and keeps what it has loaded by name, so that a later request
 * shares the same object. Fonts stay until the Assets object goes, while pictures can be dropped
 * by `releaseUnused`.
 */
#include "engine/render/Assets.h"

#include "engine/render/BitmapFont.h"
#include "engine/render/Image.h"
#include "engine/render/Typeface.h"

#include <filesystem>

namespace engine {
namespace {

template <class Cache, class Load>
const auto& cached(Cache& cache, const std::string& name, const Load& load) {
    // If `load` throws, nothing is stored and the next request tries again.
    const auto found = cache.find(name);
    return (found != cache.end() ? found : cache.emplace(name, load()).first)->second;
}

} // namespace

std::string assetPath(const std::string& folder, const std::string& name) {
    std::string path = folder + '/' + name;
    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored)) {
        throw Error("the asset " + path + " is missing");
    }
    return path;
}

Error damagedAsset(const std::string& path, const std::string& reason) {
    return Error("the asset " + path + " is damaged: " + reason);
}

std::shared_ptr<const Image> Assets::image(const std::string& name) {
    return cached(images_, name, [&] { return std::make_shared<Image>(name, pathOf(name)); });
}

std::shared_ptr<const Font> Assets::bitmapFont(const std::string& name) {
    return cached(bitmapFonts_, name, [&] { return std::make_shared<BitmapFont>(*this, name); });
}

std::shared_ptr<const Font> Assets::trueTypeFont(const std::string& name, float size) {
    // One Typeface serves all sizes of a name.
    return cached(typefaces_, name, [&] { return std::make_shared<Typeface>(pathOf(name)); })
        ->atSize(size);
}

void Assets::releaseUnused() {
    // A count of 1 is the cache's own. Pictures of bitmap fonts are kept, as the cached fonts hold
    // them.
    std::erase_if(images_, [](const auto& entry) { return entry.second.use_count() == 1; });
    for (const auto& [name, typeface] : typefaces_) {
        typeface->releaseGlyphs();
    }
}

} // namespace engine
