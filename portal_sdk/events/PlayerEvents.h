/*
 * Defines the events for the player, for authentication and for the login box. The first two carry
 * a payload through DataEvent, while the login box event builds on PlainEvent and has just a type
 * and flags. Copies keep their concrete class, so listeners that expect that class still receive
 * them.
 */
#pragma once

#include "portal_sdk/events/Payload.h"

namespace portal_sdk {

class PlayerEvent : public DataEvent<PlayerEvent> {
  public:
    using DataEvent::DataEvent;
    static constexpr const char* AVATAR_STATUS = "player_avatar_status";
    static constexpr const char* ERROR = "player_error";
};

class AuthenticationEvent : public DataEvent<AuthenticationEvent> {
  public:
    using DataEvent::DataEvent;
    static constexpr const char* USER_DETAILS = "auth_user_details";
    static constexpr const char* LOGIN = "auth_login";
    static constexpr const char* LOGIN_CANCELLED = "auth_cancelled";
    static constexpr const char* LOGIN_FAILED_USERNAME = "auth_login_failed_username";
    static constexpr const char* LOGIN_FAILED_PASSWORD = "auth_login_failed_password";
    static constexpr const char* LOGIN_FAILED_USER_BANNED = "auth_login_failed_user_banned";
    static constexpr const char* LOGOUT = "auth_logout";
    static constexpr const char* NOT_LOGGED_IN = "auth_not_logged_in";
    // The constant says username but the text says email, so code that compares raw strings has to
    // look for "auth_email_exists".
    static constexpr const char* USERNAME_EXISTS = "auth_email_exists";
    static constexpr const char* NICKNAME_EXISTS = "auth_nickname_exists";
    static constexpr const char* SIGNUP = "auth_signup";
    static constexpr const char* SIGNUP_FAILED = "auth_signup_failed";
    static constexpr const char* PASSWORD_RESET = "auth_reset_password";
    static constexpr const char* PASSWORD_RESET_FAILED = "auth_reset_password_failed";
    static constexpr const char* GAME_STATS = "auth_game_stats";
    static constexpr const char* ERROR = "auth_error";
};

class LoginBoxEvent : public PlainEvent<LoginBoxEvent> {
  public:
    using PlainEvent::PlainEvent;
    // These two texts have no prefix, and StorageErrorEvent::ERROR is also "error". Where both
    // arrive at one dispatcher, only the event's class tells them apart.
    static constexpr const char* READY = "ready";
    static constexpr const char* ERROR = "error";
};

}  // namespace portal_sdk
