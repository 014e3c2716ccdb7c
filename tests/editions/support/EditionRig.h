#pragma once

// The web editions on the driver's test host: their top-level objects made as the apps make them,
// with the fixture content and the game's own art of each edition.

#include <memory>
#include <string>
#include <vector>

#include "../../game/support/FixtureContent.h"
#include "../../game/support/Playing.h"
#include "editions/Edition.h"
#include "editions/portal_web/Main.h"
#include "editions/sponsor_web/LocalAnalyticsTracker.h"
#include "editions/sponsor_web/Main.h"
#include "editions/sponsor_web/Preloader.h"
#include "platform/events/PointerEvent.h"
#include "platform/time/WallClock.h"

namespace edition_rig {

// The edition's top-level object on the host's stage, its driver made with the fixture content.
inline std::shared_ptr<platform::DisplayObject> put(rig::Host& host, const std::string& edition) {
    // The wall clock runs with the game's frames, as in the headless player.
    platform::WallClock::setSource([]() {
        auto* clock = platform::FrameClock::current();
        return clock ? clock->now() : 0.0;
    });
    editions::StartOptions options;
    options.content = [] { return rig::fixtureContent(); };
    editions::bindClipScripts(edition, *host.library);
    host.topLevel = editions::makeTopLevel(edition, options);
    host.stage->addChild(host.topLevel);
    return host.topLevel;
}

inline std::shared_ptr<sponsor_web::Preloader> preloaderOf(rig::Host& host) {
    return std::dynamic_pointer_cast<sponsor_web::Preloader>(host.topLevel);
}

// A click as the stage delivers it: press and release on the object's middle.
inline void click(rig::Host& host, const platform::DisplayObjectPtr& button) {
    host.tap(button);
    host.clock.tick();
}

// Runs until the driver shows its title (at most 20 s of game time).
inline std::shared_ptr<game::Main> untilTitle(rig::Host& host) {
    for (int i = 0; i < 600; ++i) {
        auto main = editions::driverOf(host.topLevel);
        if (main && main->titleScreen && main->currentScreen == main->titleScreen) {
            host.clock.tick();
            return main;
        }
        host.clock.tick();
    }
    return nullptr;
}

// Sponsor: the preloader, its five seconds, Continue, the splash, the title.
inline std::shared_ptr<game::Main> sponsorToTitle(rig::Host& host) {
    put(host, "sponsor_web");
    host.run(5.1);
    auto preloader = preloaderOf(host);
    click(host, preloader->preloaderScreen->getChildByName("btnContinue"));
    return untilTitle(host);
}

// Portal: the driver waits for the game manager, then shows its title.
inline std::shared_ptr<game::Main> portalToTitle(rig::Host& host) {
    put(host, "portal_web");
    return untilTitle(host);
}

inline std::shared_ptr<sponsor_web::LocalAnalyticsTracker> trackerOf(
    const std::shared_ptr<game::Main>& main) {
    return std::dynamic_pointer_cast<sponsor_web::LocalAnalyticsTracker>(main->tracker);
}

}  // namespace edition_rig
