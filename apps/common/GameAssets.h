#pragma once

#include <string>
#include <vector>

#include "platform/assets/SymbolLibrary.h"
#include "platform/sound/SoundManager.h"

namespace apps {

// The asset folder of the build (the source tree's assets/), unless one is given.
std::string defaultAssetFolder();

// The art shared by all editions, then the edition's own folder; the library becomes the current
// one, with the art's clip scripts (the game's and the edition's) bound to their symbols. Folders in `first`
// load before them, so their symbols win (test scenes). Problems are reported to the debug output and the
// rest still loads.
platform::SymbolLibraryPtr loadLibrary(const std::string& assetFolder, const std::string& edition = "mobile",
                                       const std::vector<std::string>& first = {});

// The fonts of the asset folder's fonts/, when it has one; otherwise the build's own stay in use.
// Call before any text is measured.
void useFonts(const std::string& assetFolder);

// Every sound file of the folder (recipes and WAV files), registered under its file name without
// the extension. Returns how many loaded; a sound that fails is reported and skipped. A recipe is
// checked now and its samples are made when it is first played (see SoundManager::makeAhead).
int loadSounds(const std::string& soundFolder, platform::SoundManager& manager);

}  // namespace apps
