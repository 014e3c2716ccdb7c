// vandrosk-web: a web edition of the game in a page, the sponsor's or the portal's, chosen when it
// is built (VANDROSK_EDITION).
//
// The sponsor edition's page starts with the preloader's own art; the rest of the game's art and
// its sounds arrive while the preloader shows, and are loaded when Continue hands over to the game.
// The portal edition's page has everything before it starts.
#include <string>

#include "apps/common/GameAssets.h"
#include "editions/Edition.h"
#include "platform/app/web/WebHost.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Stage.h"

int main() {
    static platform::WebHost host;
    if (!host.ok()) return 1;
    const std::string edition = VANDROSK_EDITION;

    auto loadGame = [edition]() {
        auto library = apps::loadLibrary("/assets", edition);
        host.stage().setFrameRate(library->frameRate());
        apps::loadSounds("/assets/sounds", host.sound());
    };
    editions::StartOptions options;
    if (edition == "sponsor_web") {
        auto preloaderArt = platform::SymbolLibrary::make();
        preloaderArt->loadFolder("/assets/preloader");
        editions::bindClipScripts(edition, *preloaderArt);
        platform::SymbolLibrary::setCurrent(preloaderArt);
        host.stage().setFrameRate(preloaderArt->frameRate());
        options.loadGame = loadGame;
    } else {
        loadGame();
    }
    // The page keeps running after main() returns into the browser's frames: the game lives on.
    static auto topLevel = editions::makeTopLevel(edition, options);
    if (!topLevel) return 1;
    host.stage().addChild(topLevel);
    return host.run();
}
