/*
 * Sets the contract between a game and the avatar service: the service hands out avatars by user
 * id, and the game then works with an avatar's parts, size and visibility. Both interfaces are
 * event sources, since avatars load in the background and report by event when they can be used.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Container.h"
#include "portal_sdk/avatars/AvatarTypes.h"
#include "portal_sdk/events/EventListener.h"

namespace portal_sdk {

// Declared only, because shared_ptr return types need no more here. Pimu.h includes this header,
// so including it back would form a circle.
class Pimu;
class PimuBitmap;

// A live avatar: the named parts of the avatar movie and what it can do.
class GameAvatar : public virtual IEventDispatcher {
  public:
    virtual Text version() const = 0;
    virtual double width() const = 0;
    virtual void setWidth(double w) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double h) = 0;
    // In Pimu the parts are null until the movie is built and again after destroy, so callers test
    // the pointer or wait for "ready".
    virtual std::shared_ptr<platform::Container> background() const = 0;
    virtual std::shared_ptr<platform::Container> bottom() const = 0;
    virtual std::shared_ptr<platform::Container> skin() const = 0;
    virtual std::shared_ptr<platform::Container> top() const = 0;
    virtual std::shared_ptr<platform::Container> shoes() const = 0;
    virtual std::shared_ptr<platform::Container> eyes() const = 0;
    virtual std::shared_ptr<platform::Container> mouth() const = 0;
    virtual std::shared_ptr<platform::Container> hair() const = 0;
    virtual std::shared_ptr<platform::Container> glasses() const = 0;
    virtual std::shared_ptr<platform::Container> extra1() const = 0;
    virtual std::shared_ptr<platform::Container> extra2() const = 0;
    virtual std::shared_ptr<platform::Container> extra3() const = 0;
    virtual std::shared_ptr<platform::Container> extra4() const = 0;
    virtual std::shared_ptr<platform::Container> extra5() const = 0;
    virtual std::shared_ptr<platform::Container> pet() const = 0;
    virtual std::shared_ptr<platform::Container> getExtra(std::uint32_t n) = 0;
    virtual void hide(const std::vector<Payload>& arguments = {}) = 0;
    virtual void show(const std::vector<Payload>& arguments = {}) = 0;
    virtual void setPosition(double x, double y) = 0;
    virtual void setSize(double width, double height) = 0;
};

// The avatar service: live avatars and still images of them.
class GameAvatars : public virtual IEventDispatcher {
  public:
    virtual bool debugMarkers() const = 0;
    virtual void setDebugMarkers(bool on) = 0;
    virtual bool allowDuplicates() const = 0;
    virtual void setAllowDuplicates(bool on) = 0;
    // The avatar returned may still be loading. Default arguments follow the static type of the
    // call, so these values and those repeated in an implementation must be changed together.
    virtual std::shared_ptr<Pimu> load(std::int32_t userId, bool glow = true, bool loader = false,
                                       bool randomNumber = false) = 0;
    // PimuBitmap::create() reads an omitted type as cropped.
    virtual std::shared_ptr<PimuBitmap> loadBitmap(std::uint32_t userId, double width = 200,
                                                   double height = 200,
                                                   std::optional<AvatarBitmapType> type = std::nullopt) = 0;
};

}  // namespace portal_sdk
