#include "editions/Edition.h"

#include <algorithm>

#include "editions/portal_web/Main.h"
#include "editions/sponsor_web/Main.h"
#include "editions/sponsor_web/Preloader.h"
#include "editions/sponsor_web/SplashShake.h"

namespace editions {

const std::vector<std::string>& names() {
    static const std::vector<std::string> all = {"mobile", "sponsor_web", "portal_web"};
    return all;
}

bool isEdition(const std::string& name) {
    const auto& all = names();
    return std::find(all.begin(), all.end(), name) != all.end();
}

void bindClipScripts(const std::string& edition, platform::SymbolLibrary& library) {
    if (edition == "sponsor_web") sponsor_web::SplashShake::bind(library);
}

std::shared_ptr<platform::DisplayObject> makeTopLevel(const std::string& edition,
                                                      const StartOptions& options) {
    if (!isEdition(edition)) return nullptr;
    if (edition == "sponsor_web") {
        sponsor_web::Main::registerClass(options.content, options.loadGame);
        return std::make_shared<sponsor_web::Preloader>();
    }
    if (options.loadGame) options.loadGame();
    auto content = options.content ? options.content() : nullptr;
    if (edition == "portal_web") return std::make_shared<portal_web::Main>(std::move(content));
    return std::make_shared<game::Main>(std::move(content));
}

std::shared_ptr<game::Main> driverOf(const std::shared_ptr<platform::DisplayObject>& topLevel) {
    if (auto main = std::dynamic_pointer_cast<game::Main>(topLevel)) return main;
    if (auto preloader = std::dynamic_pointer_cast<sponsor_web::Preloader>(topLevel))
        return std::dynamic_pointer_cast<game::Main>(preloader->driver());
    return nullptr;
}

}  // namespace editions
