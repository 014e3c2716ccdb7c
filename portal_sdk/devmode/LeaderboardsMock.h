#pragma once

#include "portal_sdk/contract/GameLeaderboards.h"

namespace portal_sdk {

// Development-mode leaderboards: every call is answered with a failure event.
class LeaderboardsMock : public SdkDispatcher, public GameLeaderboards {
  public:
    // The object that the answers should name as their target. The platform's events always name
    // the object that dispatches them, so the answers are sent here, where their listeners are,
    // whatever is given.
    explicit LeaderboardsMock(platform::EventDispatcher* /*target*/ = nullptr) {}
    void submitScore(double score, std::int32_t board) override;
    void registerUser(std::int32_t id) override;
    void listActiveEvents() override;
    void getEvent(std::int32_t id) override;

  private:
    void answer(const char* type);
};

}  // namespace portal_sdk
