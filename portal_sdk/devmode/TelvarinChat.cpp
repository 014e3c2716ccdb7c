/*
 * Raises the loaded and submitted events inside the calls themselves, so listeners must be
 * attached first; submitted phrases are dropped.
 */
#include "portal_sdk/devmode/TelvarinChat.h"

#include "portal_sdk/events/SocialEvents.h"

namespace portal_sdk {

void TelvarinChat::init() {
    GameChatEvent e(GameChatEvent::LOADED);
    dispatchEvent(e);
}

void TelvarinChat::submitBadPhrase(std::int32_t, const Value&) {
    GameChatEvent e(GameChatEvent::SUBMITTED);
    dispatchEvent(e);
}

}  // namespace portal_sdk
