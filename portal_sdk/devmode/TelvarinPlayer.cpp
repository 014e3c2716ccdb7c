/*
 * Presents a permanently logged-out player. Login state queries that answer by event dispatch
 * NOT_LOGGED_IN before returning, the direct query returns false, and the remaining calls mostly
 * just log. No call changes the state, so logging in or out has no effect on later answers.
 */
#include "portal_sdk/devmode/TelvarinPlayer.h"

#include "portal_sdk/contract/LoginBoxScreen.h"
#include "portal_sdk/events/PlayerEvents.h"
#include "portal_sdk/logging/LogsHandler.h"

namespace portal_sdk {

bool TelvarinPlayer::isAlreadyLoggedIn() {
    LogsHandler::info("player.isAlreadyLoggedIn()");
    return false;
}

void TelvarinPlayer::logout() {
    LogsHandler::info("player.logout()");
}

// Returns null because no login box is created; callers must check the pointer before using it.
std::shared_ptr<LoginBoxScreen> TelvarinPlayer::login(bool, bool, bool, std::optional<LoginScreens>,
                                                      std::optional<platform::Point>) {
    LogsHandler::info("player.login()");
    return nullptr;
}

void TelvarinPlayer::getUserDetails(bool) {
    AuthenticationEvent e(AuthenticationEvent::NOT_LOGGED_IN);
    dispatchEvent(e);
}

// The id is unsigned, so only 0 takes the error branch: 5 yields a status event with id 5 and
// avatar 1.
void TelvarinPlayer::getAvatarSelection(std::uint32_t playerId) {
    LogsHandler::info("player.getAvatarSelection(" + std::to_string(playerId) + ")");
    if (playerId > 0) {
        PlayerEvent e(PlayerEvent::AVATAR_STATUS, Value{{"id", playerId}, {"avatar", 1}});
        dispatchEvent(e);
    } else {
        PlayerEvent e(PlayerEvent::ERROR, Value("Player ID must be greater than zero"));
        dispatchEvent(e);
    }
}

void TelvarinPlayer::isLoggedIn(bool) {
    AuthenticationEvent e(AuthenticationEvent::NOT_LOGGED_IN);
    dispatchEvent(e);
}

void TelvarinPlayer::editPimu(bool, bool, std::optional<platform::Point>) {
    LogsHandler::warn("player.editPimu() - not supported in Developers' GameManager");
}

}  // namespace portal_sdk
