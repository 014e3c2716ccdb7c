/*
 * Abstract interface for scores and events in which every request returns void, so listeners
 * belong on the service before the first call.
 */
#pragma once

#include <cstdint>

#include "portal_sdk/events/EventListener.h"

namespace portal_sdk {

// The leaderboard and events service.
class GameLeaderboards : public virtual IEventDispatcher {
  public:
    virtual void submitScore(double score, std::int32_t board) = 0;
    virtual void registerUser(std::int32_t id) = 0;
    virtual void listActiveEvents() = 0;
    virtual void getEvent(std::int32_t id) = 0;
};

}  // namespace portal_sdk
