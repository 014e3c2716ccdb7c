/*
 * Gives the game manager an event whose message text survives copying, because clone rebuilds it
 * as the same class from the type, message and flags.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace portal_sdk {

// The game manager's own event: a type and a message text.
class GameManagerEvent : public platform::Event {
  public:
    static constexpr const char* ADD_CONTEXTMENU = "gamemanager_add_contextmenu";
    static constexpr const char* PLAY = "gamemanager_play";
    static constexpr const char* READY = "gamemanager_ready";
    static constexpr const char* GAME_READY = "gamemanager_game_ready";
    static constexpr const char* GAME_ENABLE = "gamemanager_game_enable";
    static constexpr const char* GAME_DISABLE = "gamemanager_game_disable";

    explicit GameManagerEvent(std::string type, std::string message = "", bool bubbles = false,
                              bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), message_(std::move(message)) {}

    // A reference into the event: copy the text if it must outlive the event.
    const std::string& message() const { return message_; }

    // Without this override a copy would be a plain event, and a member listener expecting a
    // GameManagerEvent would not receive it.
    std::shared_ptr<platform::Event> clone() const override {
        return std::make_shared<GameManagerEvent>(type(), message_, bubbles(), cancelable());
    }

  private:
    std::string message_;
};

}  // namespace portal_sdk
