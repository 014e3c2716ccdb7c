#pragma once

#include <cstdint>

#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// The portal's remote storage for a game; results arrive as events on the storage object.
class GameStorage : public virtual IEventDispatcher {
  public:
    virtual bool notifications() const = 0;
    virtual void setNotifications(bool on) = 0;
    // The in-memory data record: the same record on every call; callers may write into it.
    virtual Value& data() = 0;
    virtual std::uint32_t limit() const = 0;
    virtual void load() = 0;
    virtual void save() = 0;
    virtual void set(const Text& text) = 0;
    virtual void get(const Text& text) = 0;
    virtual void deleteData(const Text& text) = 0;
    virtual void cacheData(const Text& text) = 0;
};

}  // namespace portal_sdk
