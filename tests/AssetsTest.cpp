/*
 * Holds the asset folder and the sources to each other, then checks the files themselves.
 * CollectNames fills one set of patterns from the sources and from the built .fnt and .plist
 * files, and the first test matches that set against the folder in both directions. The other two
 * tests decode the pictures and sounds that BuiltFiles lists and look at the values that come out.
 */
#include "GameTest.h"

#include "engine/Handle.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Image.h"
#include "host/common/Options.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fnmatch.h>

#include <fstream>
#include <set>

namespace plovix {
namespace {

namespace fs = std::filesystem;

std::set<std::string> BuiltFiles(std::string_view ending = "") {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(FindAssetFolder())) {
        if (entry.path().native().ends_with(ending)) {
            names.insert(entry.path().filename());
        }
    }
    return names;
}

/// Collects the asset names in a file, with a wildcard for each %d.
void CollectNames(const fs::path& file, std::set<std::string>& patterns) {
    std::ifstream input(file);
    std::string word;
    for (char letter = 0; input.get(letter);) {
        // The % is let through so that "%d" survives inside a word and can be replaced below.
        if (std::isalnum(letter) != 0 || letter == '_' || letter == '.' || letter == '%') {
            word += letter;
            continue;
        }
        // A bare ".png" has no extension by the rules of fs::path, so an ending quoted on its own
        // is not taken for a name.
        if (const std::string ending = fs::path(word).extension();
            std::ranges::count(Names{".png", ".mp3", ".fnt", ".plist", ".TTF"}, ending) > 0) {
            // "card_%d.png" becomes "card_+([0-9]).png", which matches card_12.png but not
            // card_.png. The replacement holds no %d, so the search ends.
            for (std::size_t at = 0; (at = word.find("%d")) != std::string::npos;) {
                word.replace(at, 2, "+([0-9])");
            }
            patterns.insert(word);
        }
        word.clear();
    }
}

// That every number a pattern is filled with exists is shown by playing: a missing file throws.
TEST(Assets, EveryNamedOneIsBuiltAndEveryBuiltOneIsNamed) {
    std::set<std::string> patterns;
    for (const auto& entry : fs::recursive_directory_iterator(PLOVIX_SOURCES)) {
        if (entry.is_regular_file()) {
            CollectNames(entry, patterns);
        }
    }
    for (const char* ending : {".fnt", ".plist"}) {
        for (const std::string& name : BuiltFiles(ending)) {
            CollectNames(fs::path(FindAssetFolder()) / name, patterns);
        }
    }

    const std::set<std::string> built = BuiltFiles();
    std::set<std::string> unused = built;
    for (const std::string& pattern : patterns) {
        const auto matches = [&](const std::string& name) {
            return fnmatch(pattern.c_str(), name.c_str(), FNM_EXTMATCH) == 0;
        };
        // The search runs over built, not unused, since an earlier pattern may already have struck
        // the same file off.
        EXPECT_TRUE(std::ranges::any_of(built, matches)) << pattern;
        std::erase_if(unused, matches);
    }
    EXPECT_THAT(unused, IsEmpty());
}

TEST(Assets, EveryPictureDecodesAndShowsSomething) {
    Assets assets(FindAssetFolder());
    for (const std::string& name : BuiltFiles(".png")) {
        const Surface surface = assets.image(name)->pixels();
        const std::span pixels(static_cast<const SDL_Color*>(surface->pixels),
                               static_cast<std::size_t>(surface->w) * surface->h);
        EXPECT_TRUE(std::ranges::any_of(pixels, &SDL_Color::a)) << name;
    }
}

TEST(Assets, EverySoundDecodesWithHeadroomAndWithoutAClickAtItsEnds) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Mixer mixer(FindAssetFolder());
    // Mix_LoadWAV converts to the format of the open device, so the mixer has to be open before
    // the first load.
    mixer.open();
    for (const std::string& name : BuiltFiles(".mp3")) {
        const Handle<Mix_Chunk, Mix_FreeChunk> sound(
            Mix_LoadWAV(assetPath(FindAssetFolder(), name).c_str()));
        ASSERT_TRUE(sound) << name;
        const std::span samples(reinterpret_cast<const std::int16_t*>(sound->abuf),
                                sound->alen / 2);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Full scale is 0 dB, so the allowed -14.5 to -5.5 dB ask for a largest sample between
        // about 6200 and 17400. Silence gives minus infinity and fails. The negation happens in
        // int, where -32768 has a positive counterpart.
        const double peak = 20 * std::log10(std::max<int>(-lowest, highest) / 32768.0);
        EXPECT_THAT(peak, testing::DoubleNear(-10, 4.5)) << name;
        EXPECT_LT(std::abs(samples.front() - samples.back()), 100) << name;
    }
}

} // namespace
} // namespace plovix
