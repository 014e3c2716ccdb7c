/*
 * Turns a storage result's payload into the text the event keeps, and parses that text again when
 * a copy is made.
 */
#include "portal_sdk/events/StorageEvents.h"

namespace portal_sdk {

StorageEvent::StorageEvent(std::string type, bool success, const Value& payload)
    : platform::Event(std::move(type), false, false), success_(success), data_(convert::toText(payload)) {
    if (success && !payload.is_string()) {
        // If no JSON can be written, the plain text form set above stays.
        if (auto json = writeJson(payload)) data_ = *json;
    }
}

std::shared_ptr<platform::Event> StorageEvent::clone() const {
    auto parsed = readJson(data_);
    return std::make_shared<StorageEvent>(type(), success_, parsed ? *parsed : Value());
}

}  // namespace portal_sdk
