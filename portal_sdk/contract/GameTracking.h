#pragma once

#include <cstdint>

#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// The identifiers and clock values of the portal's tracking. No event source: every member answers
// at once.
class GameTracking {
  public:
    virtual ~GameTracking() = default;
    virtual std::uint32_t uniqueID() const = 0;
    virtual Text sessionID() const = 0;
    virtual std::uint32_t gameID() const = 0;
    virtual std::uint32_t userID() const = 0;
    virtual std::int32_t time() const = 0;
    virtual double timeStamp() const = 0;
    virtual Text locale() const = 0;
};

}  // namespace portal_sdk
