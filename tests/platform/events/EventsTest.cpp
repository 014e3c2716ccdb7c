/*
 * Exercises event dispatch along a parent chain, listener bookkeeping on a lone dispatcher, the
 * events sent when a branch joins or leaves a stage, and static broadcasts. In most tests the
 * listeners append short tags to a local log, an action runs, and the whole log is compared, so a
 * wrong order and an unexpected extra call both show up. Many listeners capture test locals by
 * reference, so nothing may dispatch to them once the test body has ended. Broadcasts take no
 * receiver and find their listeners themselves, so a listening object that outlived its test would
 * be heard by a later one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/host/DebugOutput.h"

using namespace platform;

namespace {

// The name is what tells nodes apart in the logs; the caller holds the first reference.
std::shared_ptr<Container> named(const std::string& n) {
    auto c = std::make_shared<Container>();
    c->setName(n);
    return c;
}

}  // namespace

// Capture from the top, the target, then bubbling up; a non-bubbling event stops at the target.
TEST(Events, PhasesRunCaptureTargetBubble) {
    struct Case {
        bool bubbles;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true, {"capture:a", "capture:b", "target:c", "bubble:b", "bubble:a"}},
        {false, {"capture:a", "capture:b", "target:c"}},
    };
    for (const auto& tc : cases) {
        // The nodes are built anew for each case, so listeners holding the previous case's log are
        // gone.
        auto a = named("a"), b = named("b"), c = named("c");
        a->addChild(b);
        b->addChild(c);
        std::vector<std::string> log;
        for (auto& n : {a, b, c}) {
            // The listeners capture the raw pointer: a captured shared pointer would make each
            // node own itself through its own listener and never be freed.
            auto* node = n.get();
            ListenerOptions capture;
            capture.useCapture = true;
            // This is registered on c too, yet neither expected list has "capture:c": a capture
            // listener does not run on the target itself.
            n->addEventListener(
                "ping", [&log, node](Event&) { log.push_back("capture:" + node->name()); }, capture);
            n->on("ping", [&log, node](Event& e) {
                log.push_back((e.eventPhase() == EventPhase::AtTarget ? "target:" : "bubble:") +
                              node->name());
                EXPECT_EQ(e.currentTarget(), node);
            });
        }
        Event e("ping", tc.bubbles);
        c->dispatchEvent(e);
        EXPECT_EQ(log, tc.expected) << "bubbles=" << tc.bubbles;
    }
}

// Same priority: order added. Higher priority first. Removal during dispatch takes effect at once;
// additions wait for the next dispatch. Keyed duplicates collapse.
TEST(Events, ListenerOrderRemovalAndAdditionDuringDispatch) {
    EventDispatcher d;
    std::vector<std::string> log;
    // Declared ahead of the first listener, which captures it by reference; the real id is filled
    // in only when the second listener is registered, still before any dispatch.
    ListenerId second = 0;
    d.on("x", [&](Event&) {
        log.push_back("first");
        d.removeEventListener(second);
        // Each run of "first" adds one more "late". Dispatch one adds a copy it does not run;
        // dispatch two runs that copy and adds another that waits, so the second log holds "late"
        // exactly once.
        d.on("x", [&](Event&) { log.push_back("late"); });
    });
    second = d.on("x", [&](Event&) { log.push_back("second"); });
    ListenerOptions high;
    high.priority = 5;
    d.addEventListener(
        "x", [&](Event&) { log.push_back("high"); }, high);
    int dummy = 0;
    ListenerOptions keyed;
    // The key pairs an address with a number. Adding under a key already present keeps the earlier
    // callback, so "keyed" is logged and "keyed-again" is not.
    keyed.key = {&dummy, 1};
    d.addEventListener(
        "x", [&](Event&) { log.push_back("keyed"); }, keyed);
    d.addEventListener(
        "x", [&](Event&) { log.push_back("keyed-again"); }, keyed);

    d.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"high", "first", "keyed"}));
    log.clear();
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"high", "first", "keyed", "late"}));

    // The second removal finds nothing, which shows that the duplicate left no second entry
    // behind.
    EXPECT_TRUE(d.removeEventListener("x", keyed.key));
    EXPECT_FALSE(d.removeEventListener("x", keyed.key));
}

TEST(Events, WeakListenerLapsesWithItsOwner) {
    EventDispatcher d;
    int calls = 0;
    auto owner = std::make_shared<int>(1);
    ListenerOptions weak;
    weak.weak = true;
    // The option must not keep the owner alive: the reset below has to release the last reference
    // for the listener to lapse.
    weak.owner = owner;
    d.addEventListener(
        "x", [&](Event&) { ++calls; }, weak);
    d.dispatchEvent(Event("x"));
    owner.reset();
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(d.hasEventListener("x"));
}

TEST(Events, ThrowingListenerIsReportedAndOthersStillRun) {
    DebugCapture debug;
    EventDispatcher d;
    bool after = false;
    // Registered first at equal priority, so the next listener can only run if dispatch carries on
    // past the exception.
    d.on("x", [](Event&) { throw std::runtime_error("boom"); });
    d.on("x", [&](Event&) { after = true; });
    d.dispatchEvent(Event("x"));
    EXPECT_TRUE(after);
    EXPECT_TRUE(debug.contains("boom"));
}

// A branch joining the stage: ADDED to the branch's top (bubbling to the parent), then
// ADDED_TO_STAGE to every node, parents first. Leaving sends REMOVED, then REMOVED_FROM_STAGE.
TEST(Events, AddedAndAddedToStageOrder) {
    auto stage = std::make_shared<Stage>();
    auto holder = named("holder");
    stage->addChild(holder);
    auto top = named("top"), mid = named("mid"), leaf = named("leaf");
    top->addChild(mid);
    mid->addChild(leaf);
    std::vector<std::string> log;
    // The holder is already on the stage when it starts listening, so its own arrival is not
    // logged. The target stays the added child while the event bubbles, which is why the cast
    // yields "top" and not "holder".
    holder->on(Event::ADDED, [&](Event& e) {
        log.push_back("holder heard added of " + static_cast<DisplayObject*>(e.target())->name());
    });
    // The branch is assembled before these listeners exist, and off the stage, so the log starts
    // empty when it joins.
    for (auto& n : {top, mid, leaf}) {
        auto* node = n.get();
        n->on(Event::ADDED_TO_STAGE, [&log, node](Event&) { log.push_back("stage:" + node->name()); });
        n->on(Event::REMOVED_FROM_STAGE, [&log, node](Event&) { log.push_back("unstage:" + node->name()); });
    }
    top->on(Event::REMOVED, [&](Event&) { log.push_back("removed:top"); });
    holder->addChild(top);
    EXPECT_EQ(
        log, (std::vector<std::string>{"holder heard added of top", "stage:top", "stage:mid", "stage:leaf"}));

    log.clear();
    holder->addChild(top);  // already there: moved to the top, no events
    holder->setChildIndex(top.get(), 0);
    EXPECT_TRUE(log.empty());

    holder->removeChild(top);
    EXPECT_EQ(log, (std::vector<std::string>{"removed:top", "unstage:top", "unstage:mid", "unstage:leaf"}));
    // The local pointer still owns the branch after removal, so its cleared links can be
    // inspected.
    EXPECT_EQ(top->stage(), nullptr);
    EXPECT_EQ(top->parent(), nullptr);
}

// ENTER_FRAME reaches objects that are not on the stage; one that starts listening during a
// broadcast first hears the next one.
TEST(Events, EnterFrameReachesOffStageObjects) {
    auto stage = std::make_shared<Stage>();
    auto onStage = named("on"), offStage = named("off"), late = named("late");
    stage->addChild(onStage);
    std::vector<std::string> log;
    onStage->on(Event::ENTER_FRAME, [&](Event&) {
        log.push_back("on");
        // The guard registers "late" once, whereas the line after it adds another "on-added" at
        // every broadcast. The second broadcast runs the one from the first and leaves its own
        // addition waiting.
        if (!late->hasEventListener(Event::ENTER_FRAME))
            late->on(Event::ENTER_FRAME, [&](Event&) { log.push_back("late"); });
        onStage->on(Event::ENTER_FRAME, [&](Event&) { log.push_back("on-added"); });
    });
    offStage->on(Event::ENTER_FRAME, [&](Event&) { log.push_back("off"); });
    EventDispatcher::broadcast(Event::ENTER_FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"on", "off"}));
    log.clear();
    // This is the last reference, so being registered for broadcasts must not keep an object
    // alive.
    offStage.reset();  // a dropped object leaves the broadcast
    EventDispatcher::broadcast(Event::ENTER_FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"on", "on-added", "late"}));
}

// A dispatcher may refuse registrations: nothing is stored, broadcasts pass it by, and it can still
// dispatch to the listeners it accepted.
TEST(Events, ADispatcherCanRefuseListeners) {
    struct Picky : Container {
        bool acceptsListener(const std::string& type) override { return type == "mine"; }
    };
    auto picky = std::make_shared<Picky>();
    int heard = 0;
    // An id of 0 means refused; accepted listeners get a nonzero id.
    EXPECT_EQ(picky->on(Event::ENTER_FRAME, [&](Event&) { ++heard; }), 0u);
    // Registering through the base type must still consult the override, for capture listeners as
    // well.
    DisplayObject& plain = *picky;
    ListenerOptions capture;
    capture.useCapture = true;
    EXPECT_EQ(plain.addEventListener(
                  "click", [&](Event&) { ++heard; }, capture),
              0u);
    EXPECT_NE(picky->on("mine", [&](Event&) { ++heard; }), 0u);
    EXPECT_FALSE(picky->hasEventListener(Event::ENTER_FRAME));
    EXPECT_FALSE(picky->hasEventListener("click"));
    // Asks about every dispatcher, not just this one, so it also relies on no other live object
    // listening for the frame event.
    EXPECT_FALSE(EventDispatcher::anyoneListens(Event::ENTER_FRAME));
    EventDispatcher::broadcast(Event::ENTER_FRAME);
    picky->dispatchEvent(Event("click"));
    picky->dispatchEvent(Event("mine"));
    EXPECT_EQ(heard, 1);
}
