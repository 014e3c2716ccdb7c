#include "portal_sdk/devmode/GameManagerMock.h"

#include <algorithm>

#include "platform/time/FrameClock.h"
#include "portal_sdk/avatars/TelvarinAvatars.h"
#include "portal_sdk/devmode/TelvarinChat.h"
#include "portal_sdk/devmode/TelvarinCredits.h"
#include "portal_sdk/devmode/TelvarinCurrencies.h"
#include "portal_sdk/devmode/TelvarinPlayer.h"
#include "portal_sdk/devmode/TelvarinServices.h"
#include "portal_sdk/devmode/TelvarinStorage.h"
#include "portal_sdk/devmode/TelvarinTracking.h"
#include "portal_sdk/events/GameManagerEvent.h"
#include "portal_sdk/gui/GameSharedGUI.h"
#include "portal_sdk/lobby/TelvarinLobby.h"
#include "portal_sdk/util/Security.h"
#include "portal_sdk/util/Utils.h"

namespace portal_sdk {

// One game-ready timer, on the frame clock that ran when `init` was called.
struct GameManagerMock::Pending {
    platform::FrameClock* clock = nullptr;
    platform::FrameClock::HookId hook = 0;
    double due = 0;
};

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
    player_ = std::make_shared<TelvarinPlayer>(std::make_shared<TelvarinStorage>());
    avatars_ = std::make_shared<TelvarinAvatars>();
    credits_ = std::make_shared<TelvarinCredits>();
    currencies_ = std::make_shared<TelvarinCurrencies>();
    lobby_ = std::make_shared<TelvarinLobby>();
    tracking_ = std::make_shared<TelvarinTracking>();
    chat_ = std::make_shared<TelvarinChat>();
    storage_ = std::make_shared<TelvarinStorage>();
    socialAPI_ = std::make_shared<TelvarinSocialAPI>();
    sharedGui_ = std::make_shared<GameSharedGUI>(gmDomain());
    leaderboards_ = std::make_shared<LeaderboardsMock>();
}

// Pending timers are left on their clocks: their handlers see that the manager is gone (and the
// clock may already be gone itself when the program ends).
GameManagerMock::~GameManagerMock() = default;

void GameManagerMock::init(const std::shared_ptr<platform::Container>&) {
    ready_ = true;
    GameManagerEvent ready(GameManagerEvent::READY);
    dispatchEvent(ready);

    auto* clock = platform::FrameClock::current();
    if (!clock) return;
    auto timer = std::make_shared<Pending>();
    timer->clock = clock;
    timer->due = clock->now() + delayedReadyPeriod;
    std::weak_ptr<int> alive = alive_;
    std::weak_ptr<Pending> weakTimer = timer;
    timer->hook = clock->addHook(platform::FrameClock::Phase::Timers, [this, alive, weakTimer] {
        auto t = weakTimer.lock();
        if (alive.expired() || !t) return;
        if (t->clock->now() + 1e-6 < t->due) return;
        onTimer(t);
    });
    pending_.push_back(std::move(timer));
}

void GameManagerMock::onTimer(const std::shared_ptr<Pending>& timer) {
    // Stopped first, so that it never expires again whatever the listeners do.
    timer->clock->removeHook(timer->hook);
    pending_.erase(std::remove(pending_.begin(), pending_.end(), timer), pending_.end());
    GameManagerEvent gameReady(GameManagerEvent::GAME_READY);
    dispatchEvent(gameReady);
}

std::size_t GameManagerMock::pendingTimers() const { return pending_.size(); }

std::shared_ptr<GameServices> GameManagerMock::services() const { return services_; }
std::shared_ptr<GamePlayer> GameManagerMock::player() const { return player_; }
std::shared_ptr<GameAvatars> GameManagerMock::avatars() const { return avatars_; }
std::shared_ptr<GameCredits> GameManagerMock::credits() const { return credits_; }
std::shared_ptr<GameCurrencies> GameManagerMock::currencies() const { return currencies_; }
std::shared_ptr<GameLobby> GameManagerMock::lobby() const { return lobby_; }
std::shared_ptr<GameTracking> GameManagerMock::tracking() const { return tracking_; }
std::shared_ptr<GameChat> GameManagerMock::chat() const { return chat_; }
Utils& GameManagerMock::utils() const { return Utils::instance(); }
std::shared_ptr<GameSharedGUI> GameManagerMock::sharedGui() const { return sharedGui_; }
std::shared_ptr<GameStorage> GameManagerMock::storage() const { return storage_; }
std::shared_ptr<GameSocialAPI> GameManagerMock::socialAPI() const { return socialAPI_; }
std::shared_ptr<GameLeaderboards> GameManagerMock::leaderboards() const { return leaderboards_; }

GameManager& TelvarinGameManager() {
    static const std::shared_ptr<GameManagerMock> manager = std::make_shared<GameManagerMock>();
    return *manager;
}

}  // namespace portal_sdk
