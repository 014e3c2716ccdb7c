/*
 * Fills in the start-up and screen hooks of game::Main for this edition and registers the driver
 * for creation by name. The tracker made before the splash sits in the inherited pointer, and
 * analytics() casts it back to its concrete type. The link hooks skip a button that the art lacks.
 */
#include "editions/sponsor_web/Main.h"

#include "editions/sponsor_web/LocalAnalyticsTracker.h"
#include "editions/sponsor_web/SponsorLinks.h"
#include "editions/sponsor_web/SponsorSpeechManager.h"
#include "platform/assets/ClassRegistry.h"
#include "platform/display/Stage.h"

namespace sponsor_web {

Main::Main(std::unique_ptr<game::ContentTables> content) : game::Main(std::move(content)) {}

std::shared_ptr<LocalAnalyticsTracker> Main::analytics() const {
    return std::dynamic_pointer_cast<LocalAnalyticsTracker>(tracker);
}

void Main::registerClass(std::function<std::unique_ptr<game::ContentTables>()> content,
                         std::function<void()> beforeMaking) {
    // The lambda keeps its own copies of both functions and runs them at each creation, not at
    // registration, so whatever they capture must live until then.
    platform::ClassRegistry::global().add<platform::DisplayObject>(
        CLASS_NAME, [content, beforeMaking]() -> std::shared_ptr<platform::DisplayObject> {
            if (beforeMaking) beforeMaking();
            return std::make_shared<Main>(content ? content() : nullptr);
        });
}

// A page in the background keeps its sound; only the store is written, in case the page is closed.
void Main::activate(platform::Event*) {}

void Main::deactivate(platform::Event*) {
    flushStore();
}

void Main::beforeSplash() {
    tracker = std::make_shared<LocalAnalyticsTracker>(this, SponsorLinks::ANALYTICS_PROPERTY,
                                                      LocalAnalyticsTracker::Mode::Standalone, false);
    // The tracker has to be assigned first; this event becomes the first entry in its list.
    tracker->trackEvent("Game", "init");
}

void Main::setupPurchases() {}

void Main::wireTitleExtras() {
    if (auto b = path(titleScreen.get(), "appButtons.btnAppstore"))
        makeLink(*b, SponsorLinks::APP_STORE_PAGE);
    if (auto b = path(titleScreen.get(), "appButtons.btnGooglePlay"))
        makeLink(*b, SponsorLinks::GOOGLE_PLAY_LISTING);
}

void Main::wireCreditsExtras() {
    // The credits screen must exist before this hook runs; only the button may be missing.
    if (auto b = creditsScreen->getChildByName("btnVandrosk")) makeLink(*b, SponsorLinks::MAKER_HOME_FULL);
}

void Main::wireSettingsExtras() {
    if (auto b = settings->getChildByName("btnVandrosk")) makeLink(*b, SponsorLinks::MAKER_HOME);
    wireSocialButtons();
}

std::shared_ptr<engine::SpeechManager> Main::makeSpeechManager() {
    return std::make_shared<SponsorSpeechManager>(stageShared(), sceneManager);
}

}  // namespace sponsor_web
