#pragma once

#include "portal_sdk/contract/GameTracking.h"

namespace portal_sdk {

// The development-mode tracking identifiers: a unique id drawn once, fixed ids and live clocks.
class TelvarinTracking : public GameTracking {
  public:
    TelvarinTracking();
    std::uint32_t uniqueID() const override { return uniqueID_; }
    Text sessionID() const override { return std::string("mockvaluexqzrtbnmw"); }
    std::uint32_t gameID() const override { return 1808; }
    std::uint32_t userID() const override { return 0; }
    std::int32_t time() const override;
    double timeStamp() const override;
    Text locale() const override;

  private:
    std::uint32_t uniqueID_;
};

}  // namespace portal_sdk
