/*
 * Checks a text against the fixed list of media event types.
 */
#include "portal_sdk/events/TelvarinMediaEvent.h"

#include <algorithm>
#include <array>

namespace portal_sdk {
namespace {
const std::array<std::string, 9>& allowedEventIDs() {
    // Built on the first call and then reused. The array size must follow the list: with too few
    // entries the rest would be empty strings, and an empty type would be accepted.
    static const std::array<std::string, 9> ids = {
        TelvarinMediaEvent::PLAYER_READY,           TelvarinMediaEvent::PLAYER_ERROR,
        TelvarinMediaEvent::PLAYBACK_START,         TelvarinMediaEvent::PLAYBACK_END,
        TelvarinMediaEvent::PLAYER_DESTROYED,       TelvarinMediaEvent::CONFIG_RECEIVED,
        TelvarinMediaEvent::PLAYER_CONFIG_RECEIVED, TelvarinMediaEvent::METADATA_RECEIVED,
        TelvarinMediaEvent::SOUND_STATUS_CHANGED,
    };
    return ids;
}
}  // namespace

bool TelvarinMediaEvent::isTypeAllowed(const Text& type) {
    // Must come first, as the search dereferences the text.
    if (!type) return false;
    const auto& ids = allowedEventIDs();
    return std::find(ids.begin(), ids.end(), *type) != ids.end();
}

}  // namespace portal_sdk
