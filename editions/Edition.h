#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Main.h"
#include "platform/assets/SymbolLibrary.h"

namespace editions {

// The three editions by the names of their art folders: "mobile", "sponsor_web", "portal_web".
const std::vector<std::string>& names();
bool isEdition(const std::string& name);

struct StartOptions {
    // The content tables of every driver made (the game's own when empty).
    std::function<std::unique_ptr<game::ContentTables>()> content;
    // Runs right before the driver is made: where the game's art arrives after the start (the
    // sponsor edition on the web), this loads it.
    std::function<void()> loadGame;
};

// Binds the clip scripts that only this edition's art carries (the splash's shake).
void bindClipScripts(const std::string& edition, platform::SymbolLibrary& library);

// Makes the edition's top-level display object, which a host then puts on the stage: the driver
// itself, or in the sponsor edition the preloader, which makes the driver later. Null for a name
// that is no edition.
std::shared_ptr<platform::DisplayObject> makeTopLevel(const std::string& edition,
                                                      const StartOptions& options = {});

// The driver of a top-level object: itself, or the one the preloader has made (null before).
std::shared_ptr<game::Main> driverOf(const std::shared_ptr<platform::DisplayObject>& topLevel);

}  // namespace editions
