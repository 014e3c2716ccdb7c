/*
 * Abstract interface for logging a player in and out and for reading the account.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/Geometry.h"
#include "portal_sdk/contract/LoginScreens.h"
#include "portal_sdk/contract/UserDetails.h"
#include "portal_sdk/events/EventListener.h"

namespace portal_sdk {

class GameStorage;
class LoginBoxScreen;

// The portal's account service as a game sees it.
class GamePlayer : public virtual IEventDispatcher {
  public:
    virtual std::shared_ptr<GameStorage> storage() const = 0;
    virtual bool isAlreadyLoggedIn() = 0;
    virtual void logout() = 0;
    // Default arguments follow the static type of the call, so an override that declares other
    // defaults would behave differently when called through this interface.
    virtual std::shared_ptr<LoginBoxScreen> login(bool a = false, bool b = true, bool c = true,
                                                  std::optional<LoginScreens> screen = std::nullopt,
                                                  std::optional<platform::Point> at = std::nullopt) = 0;
    virtual void getUserDetails(bool flag = true) = 0;
    virtual void getAvatarSelection(std::uint32_t playerId) = 0;
    // Returns void, unlike isAlreadyLoggedIn, which gives its answer at once; the two cannot be
    // swapped in a condition.
    virtual void isLoggedIn(bool flag = true) = 0;
    virtual std::shared_ptr<UserDetails> userDetails() const = 0;
};

}  // namespace portal_sdk
