/*
 * Abstract interface for connecting to the lobby, showing it and reporting the course of a game.
 * Apart from the client and the feature number, which are returned directly, its calls give no
 * result.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

class MultiplayerClient;

// The portal's multiplayer lobby service.
class GameLobby : public virtual IEventDispatcher {
  public:
    // The default is a null Text, which an implementation can tell apart from an empty string
    // passed on purpose.
    virtual void connect(const Text& text = std::nullopt) = 0;
    virtual void disconnect() = 0;
    virtual void showLobby(const Text& text = std::nullopt) = 0;
    virtual void hideLobby() = 0;
    virtual void startGame(const std::shared_ptr<MultiplayerClient>& client, const Value& data) = 0;
    virtual void endGame(const Value& data) = 0;
    virtual void updateGame(const Value& data) = 0;
    virtual void updateStatistics(const Value& data) = 0;
    virtual void track(const Text& text, const Value& data = Value()) = 0;
    virtual void sendChatMessage(const Text& text) = 0;
    virtual std::shared_ptr<MultiplayerClient> client() = 0;
    virtual void setFeatures(std::int32_t features) = 0;
    virtual std::int32_t getFeatures() = 0;
    virtual void joinQueue() = 0;
    virtual void leaveQueue() = 0;
};

}  // namespace portal_sdk
