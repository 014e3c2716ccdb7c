#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "platform/time/Timer.h"
#include "portal_sdk/contract/GameManager.h"

namespace portal_sdk {

class TelvarinServices;
class TelvarinPlayer;
class TelvarinAvatars;
class TelvarinCredits;
class TelvarinCurrencies;
class TelvarinLobby;
class TelvarinTracking;
class TelvarinChat;
class TelvarinStorage;
class TelvarinSocialAPI;
class LeaderboardsMock;

// The development-mode game manager: needs no portal, builds one development-mode object per
// service, reports itself ready on its own 250 ms after each `init` and answers every property
// with a fixed value. A display container that is never put on the display list.
class GameManagerMock : public Dispatcher<platform::Container>, public GameManager {
  public:
    static constexpr std::uint32_t delayedReadyPeriod = 250;

    // The domains whose content, loaded over a secure connection, may script the program (the
    // portal's hosting domains). Read once, when a manager is built.
    static std::vector<std::string>& permittedDomains();

    GameManagerMock();
    ~GameManagerMock() override;

    void init(const std::shared_ptr<platform::Container>& container) override;
    bool ready() const override { return ready_; }
    std::string info() const override { return "Telvarin Game Manager (Development Mode)"; }
    ClassDomain& gmDomain() const override { return ClassDomain::current(); }
    Value gameCustomParameters() const override { return Value::object(); }
    std::string version() const override { return "4.0.0.0"; }
    std::shared_ptr<GameServices> services() const override;
    std::shared_ptr<GamePlayer> player() const override;
    std::shared_ptr<GameAvatars> avatars() const override;
    std::shared_ptr<GameCredits> credits() const override;
    std::shared_ptr<GameCurrencies> currencies() const override;
    std::shared_ptr<GameLobby> lobby() const override;
    std::shared_ptr<GameTracking> tracking() const override;
    std::shared_ptr<GameMidroll> midRoll() const override { return nullptr; }
    std::shared_ptr<GameChat> chat() const override;
    std::shared_ptr<GameSponsorship> sponsorship() const override { return nullptr; }
    Utils& utils() const override;
    std::string AMFGateway() const override { return "/php/amfphp/gateway.php"; }
    std::shared_ptr<GameSharedGUI> sharedGui() const override;
    std::shared_ptr<GameStorage> storage() const override;
    std::shared_ptr<GameSocialAPI> socialAPI() const override;
    std::shared_ptr<GameLeaderboards> leaderboards() const override;

    // Game-ready timers still waiting.
    std::size_t pendingTimers() const;

  private:
    void onTimer(platform::Timer* timer);

    bool ready_ = false;
    std::shared_ptr<TelvarinServices> services_;
    std::shared_ptr<TelvarinPlayer> player_;
    std::shared_ptr<TelvarinAvatars> avatars_;
    std::shared_ptr<TelvarinCredits> credits_;
    std::shared_ptr<TelvarinCurrencies> currencies_;
    std::shared_ptr<TelvarinLobby> lobby_;
    std::shared_ptr<TelvarinTracking> tracking_;
    std::shared_ptr<TelvarinChat> chat_;
    std::shared_ptr<TelvarinStorage> storage_;
    std::shared_ptr<TelvarinSocialAPI> socialAPI_;
    std::shared_ptr<GameSharedGUI> sharedGui_;
    std::shared_ptr<LeaderboardsMock> leaderboards_;
    std::vector<std::shared_ptr<platform::Timer>> pending_;
};

}  // namespace portal_sdk
