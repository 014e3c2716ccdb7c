/*
 * Turns an edition name into the display object a host starts with, and finds the game driver
 * behind that object again. The two web switches decide at compile time which editions exist, so
 * the name list, the factory and the driver lookup shrink together. makeTopLevel either builds a
 * driver at once or, for the sponsor edition, leaves the start options with sponsor_web::Main and
 * returns a preloader.
 */
#include "editions/Edition.h"

#include <algorithm>

// A web page holds one edition: its build sets the other web edition's switch to 0, so that
// edition's code (the portal's services, the preloader) stays out of the page's download.
#ifndef VANDROSK_SPONSOR_WEB
#define VANDROSK_SPONSOR_WEB 1
#endif
#ifndef VANDROSK_PORTAL_WEB
#define VANDROSK_PORTAL_WEB 1
#endif

#if VANDROSK_PORTAL_WEB
#include "editions/portal_web/Main.h"
#endif
#if VANDROSK_SPONSOR_WEB
#include "editions/sponsor_web/Main.h"
#include "editions/sponsor_web/Preloader.h"
#include "editions/sponsor_web/SplashShake.h"
#endif

namespace editions {

const std::vector<std::string>& names() {
    static const std::vector<std::string> all = {
        "mobile",
#if VANDROSK_SPONSOR_WEB
        "sponsor_web",
#endif
#if VANDROSK_PORTAL_WEB
        "portal_web",
#endif
    };
    return all;
}

bool isEdition(const std::string& name) {
    const auto& all = names();
    return std::find(all.begin(), all.end(), name) != all.end();
}

void bindClipScripts(const std::string& edition, platform::SymbolLibrary& library) {
#if VANDROSK_SPONSOR_WEB
    if (edition == "sponsor_web") sponsor_web::SplashShake::bind(library);
#else
    (void)edition, (void)library;
#endif
}

std::shared_ptr<platform::DisplayObject> makeTopLevel(const std::string& edition,
                                                      const StartOptions& options) {
    // Tests against the compiled-in names, so an edition switched off in this build gives null
    // here instead of falling through to the plain game::Main at the end.
    if (!isEdition(edition)) return nullptr;
#if VANDROSK_SPONSOR_WEB
    if (edition == "sponsor_web") {
        sponsor_web::Main::registerClass(options.content, options.loadGame);
        return std::make_shared<sponsor_web::Preloader>();
    }
#endif
    // loadGame has to finish before the content tables and the driver are made, as either may need
    // what it loads.
    if (options.loadGame) options.loadGame();
    auto content = options.content ? options.content() : nullptr;
#if VANDROSK_PORTAL_WEB
    if (edition == "portal_web") return std::make_shared<portal_web::Main>(std::move(content));
#endif
    // Only "mobile" gets this far: each web name that passes isEdition has returned above.
    return std::make_shared<game::Main>(std::move(content));
}

std::shared_ptr<game::Main> driverOf(const std::shared_ptr<platform::DisplayObject>& topLevel) {
    if (auto main = std::dynamic_pointer_cast<game::Main>(topLevel)) return main;
#if VANDROSK_SPONSOR_WEB
    if (auto preloader = std::dynamic_pointer_cast<sponsor_web::Preloader>(topLevel))
        return std::dynamic_pointer_cast<game::Main>(preloader->driver());
#endif
    return nullptr;
}

}  // namespace editions
