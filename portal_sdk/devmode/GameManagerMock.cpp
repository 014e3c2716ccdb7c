/*
 * Development-mode game manager that builds its services once, in the constructor, and hands out
 * those same objects from its accessors. Starting it raises two events: READY during init()
 * itself, and GAME_READY later from a one-shot timer. The timers wait in pending_, which keeps
 * them alive until they fire. A function at the end holds the one manager that the whole program
 * shares.
 */
#include "portal_sdk/devmode/GameManagerMock.h"

#include <algorithm>

#include "portal_sdk/avatars/TelvarinAvatars.h"
#include "portal_sdk/devmode/LeaderboardsMock.h"
#include "portal_sdk/devmode/TelvarinChat.h"
#include "portal_sdk/devmode/TelvarinCredits.h"
#include "portal_sdk/devmode/TelvarinCurrencies.h"
#include "portal_sdk/devmode/TelvarinPlayer.h"
#include "portal_sdk/devmode/TelvarinServices.h"
#include "portal_sdk/devmode/TelvarinSocialAPI.h"
#include "portal_sdk/devmode/TelvarinStorage.h"
#include "portal_sdk/devmode/TelvarinTracking.h"
#include "portal_sdk/events/GameManagerEvent.h"
#include "portal_sdk/gui/GameSharedGUI.h"
#include "portal_sdk/lobby/TelvarinLobby.h"
#include "portal_sdk/util/Security.h"
#include "portal_sdk/util/Utils.h"

namespace portal_sdk {

// Returns the list itself, so callers can add to it, but the constructor reads it only once: a
// domain added after the manager exists is not allowed by it. The list starts empty.
std::vector<std::string>& GameManagerMock::permittedDomains() {
    static std::vector<std::string> domains;
    return domains;
}

GameManagerMock::GameManagerMock() {
    // Content from the portal's own domains may script the game, and only when it came over a
    // secure connection.
    if (!Security::isDesktopApplication())
        for (const auto& domain : permittedDomains()) Security::allowDomain(domain);

    services_ = std::make_shared<TelvarinServices>();
    // The player gets a storage object of its own, separate from the one that storage() returns.
    player_ = std::make_shared<TelvarinPlayer>(std::make_shared<TelvarinStorage>());
    avatars_ = std::make_shared<TelvarinAvatars>();
    credits_ = std::make_shared<TelvarinCredits>();
    currencies_ = std::make_shared<TelvarinCurrencies>();
    lobby_ = std::make_shared<TelvarinLobby>();
    tracking_ = std::make_shared<TelvarinTracking>();
    chat_ = std::make_shared<TelvarinChat>();
    storage_ = std::make_shared<TelvarinStorage>();
    socialAPI_ = std::make_shared<TelvarinSocialAPI>();
    sharedGui_ = GameSharedGUI::create(gmDomain());
    leaderboards_ = std::make_shared<LeaderboardsMock>();
}

GameManagerMock::~GameManagerMock() = default;

void GameManagerMock::init(const std::shared_ptr<platform::Container>&) {
    // Set before READY goes out, so a listener that reacts to the event finds the manager already
    // marked as ready. The container is not used.
    ready_ = true;
    GameManagerEvent ready(GameManagerEvent::READY);
    dispatchEvent(ready);

    // One timer per call; the timers of different calls do not affect each other.
    auto timer = std::make_shared<platform::Timer>(delayedReadyPeriod, 1);
    // The listener captures a raw pointer because a shared one would make the timer own itself
    // through its own listener and never be freed.
    platform::Timer* raw = timer.get();
    timer->on(platform::TimerEvent::TIMER, [this, raw](platform::Event&) { onTimer(raw); });
    // Stored before the start because the local pointer ends with this call. Two calls of init()
    // leave two timers here and lead to two GAME_READY events.
    pending_.push_back(timer);
    timer->start();
}

void GameManagerMock::onTimer(platform::Timer* timer) {
    // A one-shot timer has stopped by now; dropping it here is allowed from its own listener.
    auto it =
        std::find_if(pending_.begin(), pending_.end(), [timer](const auto& t) { return t.get() == timer; });
    // Erased before the dispatch, so a listener that calls init() again can add to pending_
    // without upsetting the iterator, and pendingTimers() no longer counts this timer: with two
    // waiting, the first listener sees 1. The timer pointer must not be used after this.
    if (it != pending_.end()) pending_.erase(it);
    GameManagerEvent gameReady(GameManagerEvent::GAME_READY);
    dispatchEvent(gameReady);
}

std::size_t GameManagerMock::pendingTimers() const {
    return pending_.size();
}

std::shared_ptr<GameServices> GameManagerMock::services() const {
    return services_;
}
std::shared_ptr<GamePlayer> GameManagerMock::player() const {
    return player_;
}
std::shared_ptr<GameAvatars> GameManagerMock::avatars() const {
    return avatars_;
}
std::shared_ptr<GameCredits> GameManagerMock::credits() const {
    return credits_;
}
std::shared_ptr<GameCurrencies> GameManagerMock::currencies() const {
    return currencies_;
}
std::shared_ptr<GameLobby> GameManagerMock::lobby() const {
    return lobby_;
}
std::shared_ptr<GameTracking> GameManagerMock::tracking() const {
    return tracking_;
}
std::shared_ptr<GameChat> GameManagerMock::chat() const {
    return chat_;
}
// Not a member like the services: this is the shared Utils instance, whichever manager is asked.
Utils& GameManagerMock::utils() const {
    return Utils::instance();
}
std::shared_ptr<GameSharedGUI> GameManagerMock::sharedGui() const {
    return sharedGui_;
}
std::shared_ptr<GameStorage> GameManagerMock::storage() const {
    return storage_;
}
std::shared_ptr<GameSocialAPI> GameManagerMock::socialAPI() const {
    return socialAPI_;
}
std::shared_ptr<GameLeaderboards> GameManagerMock::leaderboards() const {
    return leaderboards_;
}

GameManager& TelvarinGameManager() {
    // A local static is built on the first call, and safely so if several threads arrive at once.
    // No service constructor may call this function, because entering the initialisation again
    // while it is running is undefined behaviour.
    static const std::shared_ptr<GameManagerMock> manager = std::make_shared<GameManagerMock>();
    return *manager;
}

}  // namespace portal_sdk
