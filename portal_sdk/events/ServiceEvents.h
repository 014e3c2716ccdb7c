/*
 * Defines the events for awards, alert boxes and game loading. Awards and alert box events can
 * carry a payload, which their copies share; game loader events have none, so their constructor
 * takes the flags directly after the type.
 */
#pragma once

#include "portal_sdk/events/Payload.h"

namespace portal_sdk {

// Events of the core services.
class AwardsEvent : public DataEvent<AwardsEvent> {
  public:
    using DataEvent::DataEvent;
    static constexpr const char* SUCCESS = "awards_success";
    static constexpr const char* STATUS = "awards_status";
    static constexpr const char* FAIL = "awards_fail";
    static constexpr const char* ERROR = "awards_error";
    // Lacks the "awards_" prefix of the others, so a prefix test would miss it.
    static constexpr const char* USER_GAME_AWARDS = "user_gme_awards";
};

class AlertboxEvent : public DataEvent<AlertboxEvent> {
  public:
    using DataEvent::DataEvent;
    static constexpr const char* CLOSE = "alertbox_close";
    static constexpr const char* YES = "alertbox_yes";
    static constexpr const char* NO = "alertbox_no";
};

class GameLoaderEvent : public PlainEvent<GameLoaderEvent> {
  public:
    using PlainEvent::PlainEvent;
    // Unlike its neighbours, this text does not begin with "gameloader_".
    static constexpr const char* START_LOADING_GAME = "start_loading_game";
    static constexpr const char* ENABLE_GAME = "gameloader_enable_game";
    static constexpr const char* DISABLE_GAME = "gameloader_disable_game";
    static constexpr const char* GAME_LOADED = "gameloader_game_loaded";
    static constexpr const char* GAME_DISPLAY = "gameloader_game_display";
};

}  // namespace portal_sdk
