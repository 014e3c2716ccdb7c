#pragma once

#include <memory>
#include <string>

#include "platform/display/Container.h"
#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/ClassDomain.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

class GameServices;
class GamePlayer;
class GameAvatars;
class GameCredits;
class GameCurrencies;
class GameLobby;
class GameTracking;
class GameMidroll;
class GameChat;
class GameSponsorship;
class Utils;
class GameSharedGUI;
class GameStorage;
class GameSocialAPI;
class GameLeaderboards;

// What a game manager offers: it is started with the game's container, says whether it is ready,
// describes itself and hands out the portal's services. Its own events are GameManagerEvents.
// The services belong to the manager; an accessor for which it has no service answers null.
class GameManager : public virtual IEventDispatcher {
  public:
    virtual void init(const std::shared_ptr<platform::Container>& container) = 0;
    virtual bool ready() const = 0;
    virtual std::string info() const = 0;
    virtual ClassDomain& gmDomain() const = 0;
    virtual Value gameCustomParameters() const = 0;
    virtual std::string version() const = 0;
    virtual std::shared_ptr<GameServices> services() const = 0;
    virtual std::shared_ptr<GamePlayer> player() const = 0;
    virtual std::shared_ptr<GameAvatars> avatars() const = 0;
    virtual std::shared_ptr<GameCredits> credits() const = 0;
    virtual std::shared_ptr<GameCurrencies> currencies() const = 0;
    virtual std::shared_ptr<GameLobby> lobby() const = 0;
    virtual std::shared_ptr<GameTracking> tracking() const = 0;
    virtual std::shared_ptr<GameMidroll> midRoll() const = 0;
    virtual std::shared_ptr<GameChat> chat() const = 0;
    virtual std::shared_ptr<GameSponsorship> sponsorship() const = 0;
    virtual Utils& utils() const = 0;
    virtual std::string AMFGateway() const = 0;
    virtual std::shared_ptr<GameSharedGUI> sharedGui() const = 0;
    virtual std::shared_ptr<GameStorage> storage() const = 0;
    virtual std::shared_ptr<GameSocialAPI> socialAPI() const = 0;
    virtual std::shared_ptr<GameLeaderboards> leaderboards() const = 0;
};

// The program-wide game manager: made on first use (with every development-mode service) and kept
// to the end of the program; nothing rebinds it.
GameManager& TelvarinGameManager();

}  // namespace portal_sdk
