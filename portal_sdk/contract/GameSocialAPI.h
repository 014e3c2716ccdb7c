/*
 * Abstract interface for awards, scores, invitations and friendships, with no call that returns a
 * result.
 */
#pragma once

#include <cstdint>

#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// The social network service.
class GameSocialAPI : public virtual IEventDispatcher {
  public:
    // The optional text defaults to an empty string that is present, not to a null Text, so an
    // implementation testing only for null will treat an omitted argument as given.
    virtual void submitAward(const Value& awards, const Text& text = std::string()) = 0;
    virtual void challengeFriend(const Text& text = std::string()) = 0;
    virtual void submitScore(double score, const Text& text = std::string()) = 0;
    virtual void inviteFriend(const Text& text = std::string()) = 0;
    virtual void postMessage(const Text& message, const Text& text = std::string()) = 0;
    virtual void saveFriend(std::int32_t id) = 0;
    virtual void listUsersFriended(std::int32_t id) = 0;
    virtual void listUsersFriending(std::int32_t id) = 0;
    virtual void getFriendship(std::int32_t a, std::int32_t b) = 0;
    virtual void deleteFriend(std::int32_t id) = 0;
};

}  // namespace portal_sdk
