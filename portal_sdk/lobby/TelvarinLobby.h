/*
 * Declares a lobby that is both a display container dispatching events and an implementation of
 * the game's lobby contract, so one object can serve in either role.
 */
#pragma once

#include <memory>

#include "platform/display/Container.h"
#include "portal_sdk/contract/GameLobby.h"

namespace portal_sdk {

// A forward declaration is enough here, because the type appears only inside a shared_ptr.
class LobbyConfig;

// The development-mode lobby: a log line for every call; it remembers the latest client wrapper and
// the latest features, and nothing else.
class TelvarinLobby : public Dispatcher<platform::Container>, public GameLobby {
  public:
    TelvarinLobby();
    void connect(const Text& text = std::nullopt) override;
    void disconnect() override;
    void showLobby(const Text& text = std::nullopt) override;
    void hideLobby() override;
    void startGame(const std::shared_ptr<MultiplayerClient>& client, const Value& data) override;
    void endGame(const Value& data) override;
    void updateGame(const Value& data) override;
    void updateStatistics(const Value& data) override;
    // Not an override, so it can't be reached through a GameLobby reference.
    void playerLeft(const Value& data);
    void track(const Text& text, const Value& data = Value()) override;
    void sendChatMessage(const Text& text) override;
    std::shared_ptr<MultiplayerClient> client() override;
    void setFeatures(std::int32_t features) override;
    std::int32_t getFeatures() override;
    void joinQueue() override;
    void leaveQueue() override;
    std::shared_ptr<LobbyConfig> config();

  private:
    // Shared ownership keeps the client alive until another startGame replaces it or the lobby is
    // destroyed.
    std::shared_ptr<MultiplayerClient> _client;
    std::int32_t _features = 0;
};

}  // namespace portal_sdk
