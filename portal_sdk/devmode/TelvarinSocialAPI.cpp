/*
 * Reduces the social requests to fixed lines on the debug output. The arguments are neither kept
 * nor printed, so two calls with different friends or scores leave identical traces. No event is
 * dispatched, and code that waits for an answer gets none.
 */
#include "portal_sdk/devmode/TelvarinSocialAPI.h"

#include "platform/host/DebugOutput.h"

namespace portal_sdk {

using platform::DebugOutput;

void TelvarinSocialAPI::submitAward(const Value&, const Text&) {
    DebugOutput::write("TelvarinSocialAPI::submitAward ");
}
void TelvarinSocialAPI::challengeFriend(const Text&) {
    DebugOutput::write("TelvarinSocialAPI::challengeFriend");
}
// Unlike the leaderboards' submitScore, which answers with a failure event, this gives the caller
// no sign of the outcome.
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
// The list requests return void and raise no event, so no list, not even an empty one, reaches the
// caller.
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

}  // namespace portal_sdk
