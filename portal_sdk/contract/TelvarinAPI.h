#pragma once

#include <memory>
#include <string>

#include "portal_sdk/contract/GameManager.h"
#include "portal_sdk/contract/NoticeID.h"
#include "portal_sdk/events/GameManagerEvent.h"

namespace portal_sdk {

// The game's one way into the SDK. Every member reads the game manager at the moment of the call
// and answers what it answers; the facade keeps nothing of its own.
class TelvarinAPI {
  public:
    TelvarinAPI() = delete;

    static void init(const std::shared_ptr<platform::Container>& container);
    static bool ready();
    static std::string info();
    static std::string version();
    static std::shared_ptr<GameServices> services();
    static std::shared_ptr<GamePlayer> player();
    static std::shared_ptr<GameAvatars> avatars();
    static std::shared_ptr<GameCredits> credits();
    static std::shared_ptr<GameLobby> lobby();
    static std::shared_ptr<GameTracking> tracking();
    static std::shared_ptr<GameMidroll> midRoll();
    static std::shared_ptr<GameChat> chat();
    static std::shared_ptr<GameSponsorship> sponsorship();
    static std::shared_ptr<GameCurrencies> currencies();
    static std::shared_ptr<GameSharedGUI> sharedGui();
    static std::shared_ptr<GameStorage> storage();
    static Utils& utils();
    static Value gameCustomParameters();
    static std::string AMFGateway();
    static std::shared_ptr<GameSocialAPI> socialAPI();
    static std::shared_ptr<GameLeaderboards> leaderboards();

    // On the game manager: not capturing, priority 0, held weakly (the listener's owner must be
    // kept alive by the caller for as long as it wants the events).
    static void addEventListener(const std::string& type, const EventListener& listener);
    static void removeEventListener(const std::string& type, const EventListener& listener);
    static bool hasEventListener(const std::string& type);
};

}  // namespace portal_sdk
