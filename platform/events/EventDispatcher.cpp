/*
 * Keeps listeners by event type and priority and calls them along a chain of event parents: inward
 * to the target in the capture phase, at the target, then outward if the event bubbles.
 * dispatchEvent fixes the route and hands the event to invoke for one object at a time. A
 * process-wide registry notes which dispatchers hold listeners for a few tracked types; broadcast
 * and anyoneListens work from it, so adding and removing listeners must keep it in step with the
 * per-object lists. This shared state has no lock, so calls must not overlap between threads.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "platform/events/PointerEvent.h"
#include "platform/host/DebugOutput.h"

namespace platform {
namespace {

// Shared by all dispatchers, so an id is unique in the process. Starts at 1 because
// addEventListener returns 0 for a refusal.
ListenerId nextListenerId = 1;

// Dispatchers that listen for a broadcast type, in the order in which they began to listen.
struct BroadcastRegistry {
    std::unordered_map<std::string, std::vector<EventDispatcher*>> order;
    std::unordered_map<std::string, std::unordered_set<EventDispatcher*>> members;
    std::uint64_t serial = 0;  // number of the broadcast running now, 0 when none runs
    // Only grows, while serial goes back after a nested broadcast: outer 1, nested 2, back to 1,
    // then the next broadcast is 3.
    std::uint64_t counter = 0;

    void add(const std::string& type, EventDispatcher* d) {
        // The set tells whether the dispatcher is new, so a second listener for the type neither
        // lists it twice nor moves it from its place.
        if (members[type].insert(d).second) order[type].push_back(d);
    }
    void remove(const std::string& type, EventDispatcher* d) {
        auto m = members.find(type);
        if (m == members.end() || !m->second.erase(d)) return;
        auto& v = order[type];
        v.erase(std::remove(v.begin(), v.end(), d), v.end());
    }
    void removeEverywhere(EventDispatcher* d) {
        for (auto& [type, set] : members) {
            if (set.erase(d)) {
                auto& v = order[type];
                v.erase(std::remove(v.begin(), v.end(), d), v.end());
            }
        }
    }
    bool contains(const std::string& type, EventDispatcher* d) const {
        auto m = members.find(type);
        return m != members.end() && m->second.count(d);
    }
};

BroadcastRegistry& registry() {
    // Never destroyed: dispatchers held by statics may still leave it while the program ends.
    static auto* r = new BroadcastRegistry();
    return *r;
}

bool isBroadcastType(const std::string& type) {
    return type == Event::ENTER_FRAME;
}

// Types whose listeners the registry knows: the broadcast, and the pointer's comings and goings,
// which the stage only looks for while someone listens.
bool isTrackedType(const std::string& type) {
    return isBroadcastType(type) || type == PointerEvent::OVER || type == PointerEvent::OUT ||
           type == PointerEvent::ROLL_OVER || type == PointerEvent::ROLL_OUT;
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    // A list that runs empty is erased and its registry entry with it, so an object without lists
    // has nothing to look for there.
    if (!listeners_.empty()) registry().removeEverywhere(this);
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, ListenerOptions options) {
    if (!acceptsListener(type)) return 0;
    auto& list = listeners_[type];
    // A repeated key keeps the first registration: its id is returned, and the new function and
    // priority are discarded.
    if (!options.key.isAnonymous()) {
        for (auto& e : list)
            if (!e->removed && e->key == options.key && e->useCapture == options.useCapture) return e->id;
    }
    auto entry =
        std::make_shared<Entry>(Entry{nextListenerId++, std::move(fn), options.useCapture, options.priority,
                                      options.key, options.weak, options.owner, registry().serial});
    // Stable insertion after every entry of the same or a higher priority.
    auto pos = std::find_if(list.begin(), list.end(),
                            [&](const std::shared_ptr<Entry>& e) { return e->priority < options.priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes before the first 0 and a new 0 goes to the
    // end.
    list.insert(pos, entry);
    if (isTrackedType(type)) registry().add(type, this);
    return entry->id;
}

void EventDispatcher::dropEntry(const std::string& type, const std::shared_ptr<Entry>& entry) {
    // An invoke in progress walks its own copy of the list; this flag is how it learns to pass the
    // entry over.
    entry->removed = true;
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    if (list.empty()) {
        listeners_.erase(it);
        if (isTrackedType(type)) registry().remove(type, this);
    }
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (auto& [type, list] : listeners_) {
        for (auto& e : list) {
            if (e->id == id) {
                std::string t = type;  // dropEntry may erase the map node that holds `type`
                // Passes a copy of the pointer: e is a slot in the list that std::remove
                // overwrites while it still compares against the entry. The loops end here because
                // their iterators may no longer be valid.
                dropEntry(t, std::shared_ptr<Entry>(e));
                return true;
            }
        }
    }
    return false;
}

bool EventDispatcher::removeEventListener(const std::string& type, ListenerKey key, bool useCapture) {
    auto it = listeners_.find(type);
    if (it == listeners_.end() || key.isAnonymous()) return false;
    for (auto& e : it->second) {
        if (e->key == key && e->useCapture == useCapture) {
            dropEntry(type, std::shared_ptr<Entry>(e));
            return true;
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    // Dispatches in progress may still hold these entries in a snapshot, and erasing the list
    // would not stop them from being called.
    for (auto& e : it->second) e->removed = true;
    listeners_.erase(it);
    if (isTrackedType(type)) registry().remove(type, this);
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& [type, list] : listeners_)
        for (auto& e : list) e->removed = true;
    listeners_.clear();
    registry().removeEverywhere(this);
}

bool EventDispatcher::anyoneListens(const std::string& type) {
    const auto& members = registry().members;
    auto m = members.find(type);
    // A set stays in the map after its last member leaves, so finding the type is not enough. A
    // lapsed weak listener counts until invoke drops it.
    return m != members.end() && !m->second.empty();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    for (auto& e : it->second)
        if (!e->removed && !(e->weak && e->owner.expired())) return true;
    return false;
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::invoke(Event& event, bool capturePhase) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    EntryList snapshot = it->second;  // listeners added now wait for the next dispatch
    event.currentTarget_ = this;
    std::uint64_t serial = registry().serial;
    for (auto& e : snapshot) {
        if (e->removed || e->useCapture != capturePhase) continue;
        // The snapshot cannot hold back a listener added earlier in this broadcast to an object
        // whose turn comes later. In broadcast 7, an entry born in 7 waits for the next one; an
        // entry born outside any broadcast carries 0 and runs.
        if (serial != 0 && e->bornInBroadcast == serial && isBroadcastType(event.type())) continue;
        if (e->weak && e->owner.expired()) {
            dropEntry(event.type(), e);
            continue;
        }
        try {
            e->fn(event);
        } catch (const std::exception& ex) {
            DebugOutput::write(std::string("error in a listener for \"") + event.type() + "\": " + ex.what());
        } catch (...) {
            DebugOutput::write(std::string("error in a listener for \"") + event.type() + "\"");
        }
        if (event.isImmediatePropagationStopped()) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // The chain of event parents, kept alive for the whole dispatch: a listener may remove any of
    // them from the display list.
    std::vector<EventDispatcher*> chain;
    std::vector<std::shared_ptr<const void>> keep;
    keep.push_back(retainForDispatch());
    // The route is settled before any listener runs, so moving an object during the dispatch does
    // not change who receives this event.
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) {
        chain.push_back(p);
        keep.push_back(p->retainForDispatch());
    }
    event.target_ = this;
    event.stopped_ = event.stoppedNow_ = false;

    event.phase_ = EventPhase::Capturing;
    // The chain starts at the nearest parent, so capture walks it backwards: with parent A inside
    // B, capture goes B, A and bubbling goes A, B.
    for (auto it = chain.rbegin(); it != chain.rend() && !event.isPropagationStopped(); ++it)
        (*it)->invoke(event, true);

    if (!event.isPropagationStopped()) {
        event.phase_ = EventPhase::AtTarget;
        // Capture listeners on the target itself are not called; they run when the event is aimed
        // at an object below it.
        invoke(event, false);
    }
    if (event.bubbles()) {
        event.phase_ = EventPhase::Bubbling;
        for (auto* p : chain) {
            if (event.isPropagationStopped()) break;
            p->invoke(event, false);
        }
    }
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.isDefaultPrevented();
}

void EventDispatcher::broadcast(const std::string& type) {
    auto& reg = registry();
    // A copy, because listeners may change the order while it is walked. Dispatchers that join now
    // wait for the next broadcast.
    std::vector<EventDispatcher*> snapshot = reg.order[type];
    std::uint64_t outer = reg.serial;
    reg.serial = ++reg.counter;
    for (EventDispatcher* d : snapshot) {
        // A dispatcher destroyed or silenced by an earlier listener has left the registry.
        if (!reg.contains(type, d)) continue;
        auto keep = d->retainForDispatch();
        // A new event for each dispatcher, so that stopping one does not silence the next.
        Event e(type);
        d->dispatchEvent(e);
    }
    reg.serial = outer;
}

}  // namespace platform
