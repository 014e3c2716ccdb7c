#include "portal_sdk/devmode/TelvarinChat.h"

#include "platform/host/DebugOutput.h"
#include "portal_sdk/events/SocialEvents.h"

namespace portal_sdk {

using platform::DebugOutput;

void TelvarinChat::init() {
    GameChatEvent e(GameChatEvent::LOADED);
    dispatchEvent(e);
}

void TelvarinChat::submitBadPhrase(std::int32_t, const Value&) {
    GameChatEvent e(GameChatEvent::SUBMITTED);
    dispatchEvent(e);
}

void TelvarinSocialAPI::submitAward(const Value&, const Text&) {
    DebugOutput::write("TelvarinSocialAPI::submitAward ");
}
void TelvarinSocialAPI::challengeFriend(const Text&) {
    DebugOutput::write("TelvarinSocialAPI::challengeFriend");
}
void TelvarinSocialAPI::submitScore(double, const Text&) {
    DebugOutput::write("TelvarinSocialAPI::submitScore");
}
void TelvarinSocialAPI::inviteFriend(const Text&) {
    DebugOutput::write("TelvarinSocialAPI::inviteFriend");
}
void TelvarinSocialAPI::postMessage(const Text&, const Text&) {
    DebugOutput::write("TelvarinSocialAPI::postMessage");
}
void TelvarinSocialAPI::saveFriend(std::int32_t) {
    DebugOutput::write("submitAward saveFriend");
}
void TelvarinSocialAPI::listUsersFriended(std::int32_t) {
    DebugOutput::write("submitAward listUsersFriended");
}
void TelvarinSocialAPI::listUsersFriending(std::int32_t) {
    DebugOutput::write("submitAward listUsersFriending");
}
void TelvarinSocialAPI::getFriendship(std::int32_t, std::int32_t) {
    DebugOutput::write("submitAward getFriendship");
}
void TelvarinSocialAPI::deleteFriend(std::int32_t) {
    DebugOutput::write("submitAward deleteFriend");
}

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
