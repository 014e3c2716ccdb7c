#pragma once

#include <memory>
#include <string>

#include "portal_sdk/events/Payload.h"

namespace portal_sdk {

// The event of media playback. It never bubbles and cannot be cancelled.
class TelvarinMediaEvent : public platform::Event {
  public:
    static constexpr const char* PLAYER_READY = "zrplayerready";
    static constexpr const char* PLAYER_ERROR = "zrplayererror";
    static constexpr const char* PLAYBACK_START = "zrplaybackstart";
    static constexpr const char* PLAYBACK_END = "zrplaybackend";
    static constexpr const char* PLAYER_DESTROYED = "zrplayerdestroyed";
    static constexpr const char* CONFIG_RECEIVED = "configreceived";
    static constexpr const char* PLAYER_CONFIG_RECEIVED = "playerconfigreceived";
    static constexpr const char* METADATA_RECEIVED = "metadatareceived";
    static constexpr const char* SOUND_STATUS_CHANGED = "soundchanged";

    explicit TelvarinMediaEvent(std::string type, Payload data = {})
        : platform::Event(std::move(type), false, false), _data(std::move(data)) {}

    const Payload& data() const { return _data; }
    std::shared_ptr<platform::Event> clone() const override {
        return std::make_shared<TelvarinMediaEvent>(type(), _data);
    }

    // Whether the text is one of the nine types, compared whole and with case. None is no type.
    static bool isTypeAllowed(const Text& type);

  private:
    Payload _data;
};

}  // namespace portal_sdk
