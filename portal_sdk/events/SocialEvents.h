#pragma once

#include <memory>
#include <string>

#include "portal_sdk/events/Payload.h"

namespace portal_sdk {

// The chat word service's event; no payload.
class GameChatEvent : public PlainEvent<GameChatEvent> {
  public:
    using PlainEvent::PlainEvent;
    static constexpr const char* LOADED = "chat_loaded";
    static constexpr const char* LOAD_ERROR = "chat_loaderror";
    static constexpr const char* SUBMITTED = "chat_submitted";
    static constexpr const char* SUBMIT_ERROR = "chat_submiterror";
};

// The answer of a social operation. Its type is always API_CALL_COMPLETE; it has no copy of its
// own, so a copy is a plain event without method name, success flag and data.
class SocialApiEvent : public platform::Event {
  public:
    static constexpr const char* API_CALL_COMPLETE = "social_api_call_complete";

    SocialApiEvent(Text methodCalled, bool success, Payload data = {})
        : platform::Event(API_CALL_COMPLETE, false, false),
          _methodCalled(std::move(methodCalled)),
          _success(success),
          _data(std::move(data)) {}

    const Text& methodCalled() const { return _methodCalled; }
    bool success() const { return _success; }
    const Payload& data() const { return _data; }

  private:
    Text _methodCalled;
    bool _success;
    Payload _data;
};

// The leaderboard service's event; never bubbles, not cancelable, no copy of its own.
class LeaderboardsEvent : public platform::Event {
  public:
    static constexpr const char* EVENTS_GET_EVENT = "events_get_event";
    static constexpr const char* EVENTS_LIST_ACTIVE = "events_list_event";
    static constexpr const char* EVENTS_REGISTER_USER = "events_register_user";
    static constexpr const char* LEADERBOARDS_SUBMIT_SCORE = "leaderboards_submit_score";
    static constexpr const char* LEADERBOARDS_ON_SHOW = "leaderboards_on_show";
    static constexpr const char* LEADERBOARDS_ON_HIDE = "leaderboards_on_hide";

    explicit LeaderboardsEvent(std::string type, Payload data = {})
        : platform::Event(std::move(type), false, false), _data(std::move(data)) {}
    const Payload& data() const { return _data; }

  private:
    Payload _data;
};

}  // namespace portal_sdk
