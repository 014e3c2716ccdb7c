/*
 * Starts the game through the portal and fits the base driver's hooks to it. showSplash listens
 * for the ready event, starts the API and arms a timer; whichever of the two comes first ends the
 * wait and runs setup, and waiting_ keeps the other from running it again. The remaining overrides
 * link or hide buttons and supply the portal's own inventory and speech manager.
 */
#include "editions/portal_web/Main.h"

#include "editions/portal_web/Awards.h"
#include "editions/portal_web/PortalCommon.h"
#include "editions/portal_web/PortalInventory.h"
#include "editions/portal_web/PortalLinks.h"
#include "editions/portal_web/PortalSpeechManager.h"
#include "platform/display/Stage.h"
#include "platform/host/DebugOutput.h"
#include "portal_sdk/contract/TelvarinAPI.h"
#include "portal_sdk/events/EventListener.h"

namespace portal_web {

using portal_sdk::GameManagerEvent;
using portal_sdk::TelvarinAPI;

Main::Main(std::unique_ptr<game::ContentTables> content) : game::Main(std::move(content)) {}

// The timer's callback holds a raw this, so it is stopped here. The listener is still registered
// only if the wait never ended.
Main::~Main() {
    readyTimeout_.kill();
    if (waiting_)
        TelvarinAPI::removeEventListener(GameManagerEvent::GAME_READY,
                                         portal_sdk::listenerKey<&Main::handleGameManagerReady>(this));
}

// Sound goes on while the page is in the background; only the store is written, in case it is closed.
void Main::activate(platform::Event*) {}

void Main::deactivate(platform::Event*) {
    flushStore();
}

void Main::showSplash() {
    auto self = std::static_pointer_cast<Main>(this->self());
    // Set before init, so that a ready event sent from inside init would pass the test in the
    // handler. The timer would then still be armed below, but readyTimedOut returns at once when
    // waiting_ is false.
    waiting_ = true;
    TelvarinAPI::addEventListener(GameManagerEvent::GAME_READY,
                                  portal_sdk::listenerOf<&Main::handleGameManagerReady>(self));
    TelvarinAPI::init(stageShared());
    readyTimeout_ = platform::Tween::delayedCall(
        READY_TIMEOUT_SECONDS, [this]() { readyTimedOut(); }, weak_from_this());
}

// Both ways out of the wait call this before setup, so a late event or timer finds nothing left to
// do.
void Main::stopWaiting() {
    waiting_ = false;
    readyTimeout_.kill();
    TelvarinAPI::removeEventListener(GameManagerEvent::GAME_READY,
                                     portal_sdk::listenerKey<&Main::handleGameManagerReady>(this));
}

void Main::handleGameManagerReady(GameManagerEvent&) {
    if (!waiting_) return;
    stopWaiting();
    setup();
}

void Main::readyTimedOut() {
    if (!waiting_) return;
    stopWaiting();
    platform::DebugOutput::write("portal: no \"gamemanager_game_ready\" after " +
                                 std::to_string(static_cast<int>(READY_TIMEOUT_SECONDS)) +
                                 " s; the game starts without the portal");
    // The same start as with the portal; the notice follows once setup has run.
    setup();
    showMessage(NO_PORTAL_MESSAGE);
}

// titleScreen has to exist by now, while a button that the art lacks is simply skipped.
void Main::wireTitleExtras() {
    if (auto b = titleScreen->getChildByName("btn_Telvarin")) makeLink(*b, PortalLinks::PORTAL_HOME);
    if (auto b = titleScreen->getChildByName("btnMoreGames")) makeLink(*b, PortalLinks::PORTAL_HOME);
}

void Main::wireCreditsExtras() {
    if (auto b = creditsScreen->getChildByName("btnVandrosk")) makeLink(*b, PortalLinks::MAKER_HOME_FULL);
}

void Main::wireSettingsExtras() {
    if (auto social = settings->getChildByName("socialButtons")) social->setVisible(false);
    // Starts hidden, and appears when showOutOfGameButtons(false) is called.
    if (auto b = settings->getChildByName("btn_Telvarin")) {
        b->setVisible(false);
        makeLink(*b, PortalLinks::PORTAL_HOME);
    }
}

// The portal button belongs to a running game; the social buttons never show in this edition.
void Main::showOutOfGameButtons(bool show) {
    if (!settings) return;
    // The flag is inverted: show = true means no game is running, which hides this button.
    if (auto b = settings->getChildByName("btn_Telvarin")) b->setVisible(!show);
}

void Main::makeLink(platform::DisplayObject& target, const std::string& url) {
    PortalCommon::createLink(target, url);
}

std::shared_ptr<engine::Inventory> Main::makeInventory() {
    return std::make_shared<PortalInventory>();
}

std::shared_ptr<engine::SpeechManager> Main::makeSpeechManager() {
    return std::make_shared<PortalSpeechManager>(stageShared(), sceneManager);
}

void Main::reportCompletion() {
    Awards::give(Awards::COMPLETED);
}

}  // namespace portal_web
