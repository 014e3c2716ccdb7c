/*
 * Readies the art, fonts and sounds a program needs before a game is built. Art folders go into
 * one library in order of precedence, clip scripts are bound to it, and only then does it become
 * the current one. Sounds go one by one into a manager that the caller owns. An edition, font or
 * sound folder that does not exist is passed over without an error.
 */
#include "apps/common/GameAssets.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "editions/Edition.h"
#include "game/clips/ClipScripts.h"
#include "platform/display/Font.h"
#include "platform/host/DebugOutput.h"
#include "platform/sound/SoundRecipe.h"

namespace apps {

namespace fs = std::filesystem;

std::string defaultAssetFolder() {
    return VANDROSK_ASSET_DIR;
}

platform::SymbolLibraryPtr loadLibrary(const std::string& assetFolder, const std::string& edition,
                                       const std::vector<std::string>& first) {
    auto library = platform::SymbolLibrary::make();
    // The start needs a few files of the art; the scenes are read when a game builds them.
    const auto reading = platform::SymbolLibrary::Reading::WhenNeeded;
    for (const auto& folder : first) library->loadFolder(folder, reading);
    const fs::path shared = fs::path(assetFolder) / "library";
    library->loadFolder(shared.string(), reading);
    std::error_code ec;
    // With the error code passed in, a path that cannot be examined counts as no folder instead of
    // throwing.
    if (!edition.empty() && fs::is_directory(shared / edition, ec))
        library->loadFolder((shared / edition).string(), reading);
    game::bindClipScripts(*library);
    editions::bindClipScripts(edition, *library);
    platform::SymbolLibrary::setCurrent(library);
    return library;
}

void useFonts(const std::string& assetFolder) {
    std::error_code ec;
    const fs::path fonts = fs::path(assetFolder) / "fonts";
    if (fs::is_directory(fonts, ec)) platform::Font::setFolder(fonts.string());
}

int loadSounds(const std::string& soundFolder, platform::SoundManager& manager) {
    std::error_code ec;
    if (!fs::is_directory(soundFolder, ec)) return 0;
    std::vector<fs::path> files;
    // Taken by name alone: whatever stands there that is not a file is refused by the reader, and said.
    for (const auto& entry : fs::directory_iterator(soundFolder, ec)) {
        auto ext = entry.path().extension().string();
        if (ext == ".json" || ext == ".wav") files.push_back(entry.path());
    }
    // A directory is listed in no fixed order; sorting makes loading and its messages the same on
    // every run. Given both a.json and a.wav, a.json is registered first, and a.wav follows under
    // the same name "a".
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& file : files) {
        std::string error;
        auto maker = platform::SoundRecipe::prepareFile(file.string(), &error);
        if (!maker) {
            platform::DebugOutput::write("sound " + file.filename().string() + ": " + error);
            continue;
        }
        manager.addSound(file.stem().string(), std::move(*maker));
        // Counts files, not names, so two files sharing a stem add two.
        ++loaded;
    }
    return loaded;
}

}  // namespace apps
