#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

// Identity of a listener: an object and a member (or any tag). Two registrations of the same
// type, key and capture flag collapse to one, and a listener can be removed by its key. A default
// key is anonymous: every registration is its own.
struct ListenerKey {
    const void* object = nullptr;
    std::uintptr_t member = 0;

    bool isAnonymous() const { return object == nullptr && member == 0; }
    bool operator==(const ListenerKey& o) const { return object == o.object && member == o.member; }
};

struct ListenerOptions {
    bool useCapture = false;
    int priority = 0;  // higher runs first; equal priorities run in the order added
    ListenerKey key;
    // A weak registration lapses as soon as this owner is gone; it is then skipped and dropped.
    std::weak_ptr<const void> owner;
    bool weak = false;
};

// Dispatches events to listeners, with capture, target and bubble phases along eventParent().
// - Listeners run by priority, then in the order they were added.
// - A listener removed during a dispatch is not called later in that dispatch; one added during
//   a dispatch is first called by the next dispatch.
// - ENTER_FRAME is a broadcast: broadcast() sends it to every dispatcher that listens for it,
//   whether or not it is on the stage, in the order in which they began to listen.
// - An exception thrown by a listener is caught here and written to the debug output, so one
//   faulty handler never ends the frame.
class EventDispatcher {
  public:
    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Returns 0 when the dispatcher refuses the registration (see acceptsListener).
    ListenerId addEventListener(const std::string& type, Listener fn, ListenerOptions options = {});
    // Shorthand for the common case.
    ListenerId on(const std::string& type, Listener fn) { return addEventListener(type, std::move(fn)); }

    bool removeEventListener(ListenerId id);
    bool removeEventListener(const std::string& type, ListenerKey key, bool useCapture = false);
    void removeEventListeners(const std::string& type);
    void removeAllEventListeners();

    bool hasEventListener(const std::string& type) const;
    // True when this object or one of its event parents listens for the type.
    bool willTrigger(const std::string& type) const;

    // Returns false when a listener called preventDefault() on a cancelable event.
    virtual bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(static_cast<Event&>(event)); }
    bool dispatchEvent(const std::shared_ptr<Event>& event) { return dispatchEvent(*event); }

    // The next object up the bubbling chain (the display parent for display objects).
    virtual EventDispatcher* eventParent() const { return nullptr; }

    // Sends a fresh event of this type to every dispatcher that listens for it as a broadcast.
    static void broadcast(const std::string& type);
    // Does any dispatcher listen for this type? Answered for ENTER_FRAME and for the pointer's
    // over, out, roll-over and roll-out; false for every other type.
    static bool anyoneListens(const std::string& type);

  protected:
    // Asked before every registration; a subclass that takes no listeners of this type from
    // outside answers false, and nothing is registered.
    virtual bool acceptsListener(const std::string& /*type*/) { return true; }
    // Keeps the object alive while it is part of a dispatch (display objects return themselves).
    virtual std::shared_ptr<const void> retainForDispatch() const { return nullptr; }

  private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool useCapture;
        int priority;
        ListenerKey key;
        bool weak;
        std::weak_ptr<const void> owner;
        std::uint64_t bornInBroadcast;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    void invoke(Event& event, bool capturePhase);
    void dropEntry(const std::string& type, const std::shared_ptr<Entry>& entry);

    std::unordered_map<std::string, EntryList> listeners_;
};

// A tag that is unique per member function: ListenerKey{this, memberKey<&Type::onThing>()}.
template <auto Member>
std::uintptr_t memberKey() {
    static const char tag = 0;
    return reinterpret_cast<std::uintptr_t>(&tag);
}

}  // namespace platform
