#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/events/EventDispatcher.h"

namespace portal_sdk {

// A listener as the SDK's contract takes it: the function, its identity and the object it belongs
// to. Two registrations with the same identity collapse to one and a removal by that identity ends
// it; an anonymous listener (no identity) is its own registration every time and cannot be removed.
// A weak registration lapses once `owner` is gone; a listener without an owner cannot be held weakly.
struct EventListener {
    platform::Listener fn;
    platform::ListenerKey key;
    std::weak_ptr<const void> owner;
};

namespace detail {
template <class M>
struct MemberTraits;
template <class T, class E>
struct MemberTraits<void (T::*)(E&)> {
    using Object = T;
    using EventType = E;
};
}  // namespace detail

// A member function of an object as a listener: listenerOf<&Main::onReady>(mainPtr). The closure
// holds the object by raw pointer, so the registration never keeps it alive. An event of another
// class than the member expects is not delivered to it.
template <auto Member, class T>
EventListener listenerOf(const std::shared_ptr<T>& owner) {
    using Traits = detail::MemberTraits<decltype(Member)>;
    using E = typename Traits::EventType;
    auto* raw = static_cast<typename Traits::Object*>(owner.get());
    platform::Listener fn = [raw](platform::Event& e) {
        if constexpr (std::is_same_v<E, platform::Event>) {
            (raw->*Member)(e);
        } else if (auto* typed = dynamic_cast<E*>(&e)) {
            (raw->*Member)(*typed);
        }
    };
    return {std::move(fn), {raw, platform::memberKey<Member>()}, owner};
}

// The identity of a member listener, for removing it: listenerKey<&Main::onReady>(this).
template <auto Member>
EventListener listenerKey(const void* object) {
    return {nullptr, {object, platform::memberKey<Member>()}, {}};
}

// A free function or closure as a listener, with an identity of the caller's choosing.
inline EventListener listenerOf(const void* identity, platform::Listener fn,
                                std::weak_ptr<const void> owner = {}) {
    return {std::move(fn), {identity, 1}, std::move(owner)};
}

// The platform's event-dispatcher contract as the SDK's interfaces extend it.
class IEventDispatcher {
  public:
    virtual ~IEventDispatcher() = default;
    virtual void addEventListener(const std::string& type, const EventListener& listener,
                                  bool useCapture = false, int priority = 0,
                                  bool useWeakReference = false) = 0;
    virtual void removeEventListener(const std::string& type, const EventListener& listener,
                                     bool useCapture = false) = 0;
    virtual bool dispatchEvent(platform::Event& event) = 0;
    virtual bool hasEventListener(const std::string& type) const = 0;
    virtual bool willTrigger(const std::string& type) const = 0;
};

// Implements the contract on a platform dispatcher (plain or a display object). Events are never
// copied on their way: listeners see the very object that was dispatched.
template <class Base>
class Dispatcher : public Base, public virtual IEventDispatcher {
  public:
    using Base::Base;

    void addEventListener(const std::string& type, const EventListener& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) override {
        if (!listener.fn) return;
        platform::ListenerOptions options;
        options.useCapture = useCapture;
        options.priority = priority;
        options.key = listener.key;
        options.owner = listener.owner;
        // Without an owner there is nothing to watch, and the registration holds the closure.
        options.weak = useWeakReference && !listener.owner.expired();
        Base::addEventListener(type, listener.fn, std::move(options));
    }
    void removeEventListener(const std::string& type, const EventListener& listener,
                             bool useCapture = false) override {
        Base::removeEventListener(type, listener.key, useCapture);
    }
    bool dispatchEvent(platform::Event& event) override { return Base::dispatchEvent(event); }
    bool dispatchEvent(platform::Event&& event) { return Base::dispatchEvent(event); }
    bool hasEventListener(const std::string& type) const override { return Base::hasEventListener(type); }
    bool willTrigger(const std::string& type) const override { return Base::willTrigger(type); }
};

// A plain (non-display) event dispatcher with the SDK's contract.
using SdkDispatcher = Dispatcher<platform::EventDispatcher>;

}  // namespace portal_sdk
