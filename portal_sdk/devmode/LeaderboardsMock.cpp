/*
 * Answers each request from within the call itself, by dispatching one failure event whose payload
 * is the same for all four requests; only the event type differs. Arguments are ignored, and
 * listeners must be attached before the request.
 */
#include "portal_sdk/devmode/LeaderboardsMock.h"

#include "portal_sdk/events/SocialEvents.h"

namespace portal_sdk {

void LeaderboardsMock::answer(const char* type) {
    LeaderboardsEvent e(type, Value{{"success", false}, {"description", "called outside Game Manager"}});
    dispatchEvent(e);
}

void LeaderboardsMock::submitScore(double, std::int32_t) {
    answer(LeaderboardsEvent::LEADERBOARDS_SUBMIT_SCORE);
}
void LeaderboardsMock::registerUser(std::int32_t) {
    answer(LeaderboardsEvent::EVENTS_REGISTER_USER);
}
void LeaderboardsMock::listActiveEvents() {
    answer(LeaderboardsEvent::EVENTS_LIST_ACTIVE);
}
void LeaderboardsMock::getEvent(std::int32_t) {
    answer(LeaderboardsEvent::EVENTS_GET_EVENT);
}

}  // namespace portal_sdk
