/*
 * Drives a HeadlessHost through its public calls and checks the order of a tick, taps and
 * pictures, hover under a resting pointer, and the release of large trees. Each test builds its
 * own host and puts objects on its stage. The first three compare a log written by listeners or
 * scripts with the expected sequence, while the last one watches weak pointers after everything
 * has been dropped.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/HeadlessHost.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/events/PointerEvent.h"
#include "tests/support/FixtureLibrary.h"

using namespace platform;

// One tick: ENTER_FRAME (the clip still shows the old frame), then the timelines move, then the
// scripts of the frames arrived on run.
TEST(HeadlessHost, TickRunsEnterFrameThenTimelinesThenFrameScripts) {
    HeadlessHost host(320, 200, 24);
    auto lib = fixtureLibrary();
    std::vector<std::string> log;
    // Bound before create is called, so that the clip made below gets the logging script.
    lib->bindClass("Walker", [&log](TimelinePtr t) {
        auto c = std::make_shared<Clip>(std::move(t));
        // A raw pointer, because a shared one held by the clip's own script would keep the clip
        // alive for ever.
        Clip* self = c.get();
        c->addFrameScript(
            2, [self, &log] { log.push_back("script on " + std::to_string(self->currentFrame())); });
        return c;
    });
    auto clip = lib->create("Walker");
    clip->on(Event::ENTER_FRAME, [&log, raw = clip.get()](Event&) {
        log.push_back("enter frame on " + std::to_string(raw->currentFrame()));
    });
    host.stage().addChild(clip);
    // The first tick logs frame 1, moves to frame 2 and runs its script; the second logs frame 2
    // and moves to frame 3, which has no script.
    host.runFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter frame on 1", "script on 2", "enter frame on 2"}));
    EXPECT_EQ(clip->currentFrame(), 3);
    // Two frames at 24 a second are 2 * 1000 / 24, about 83.33 ms.
    EXPECT_NEAR(host.clock().now(), 2000.0 / 24, 1e-9);
}

TEST(HeadlessHost, TapsAtStagePixelsAndTakesPictures) {
    HeadlessHost host(200, 100);
    host.stage().setColor(0x102030);
    auto lib = fixtureLibrary();
    auto button = lib->create("Button_Ok");
    // With the button at (50, 20), the tap at (60, 30) falls on its local point (10, 10), which is
    // what the click entry must show.
    button->setPosition(50, 20);
    host.stage().addChild(button);
    std::vector<std::string> log;
    button->on(PointerEvent::DOWN, [&](Event&) { log.push_back("down"); });
    button->on(PointerEvent::CLICK, [&](Event& e) {
        auto& pe = static_cast<PointerEvent&>(e);
        log.push_back("click " + std::to_string(int(pe.localX())) + "," + std::to_string(int(pe.localY())));
        button->gotoAndStop("down");
    });
    host.tap(60, 30);
    host.tap(5, 5);  // beside it
    host.press(60, 30);
    host.move(150, 90);
    // The press still adds its "down" to the log, so the expected list ends with a "down" that has
    // no click after it.
    host.release(150, 90);  // dragged off: no click
    EXPECT_EQ(log, (std::vector<std::string>{"down", "click 10,10", "down"}));
    EXPECT_EQ(button->currentLabel(), "down");

    auto picture = host.renderStage();
    // The stage colour was set without alpha, and the picture gives it back opaque, with FF in the
    // top byte.
    EXPECT_EQ(picture->getPixel32(5, 5), 0xFF102030u) << "the stage colour";
    EXPECT_EQ(picture->getPixel32(60, 25), 0xFF88CC44u) << "the button's face";
    std::string path = (std::filesystem::temp_directory_path() / "vandrosk-host-test.png").string();
    // Removes a file left by an earlier run, so the size check below cannot pass on an old
    // picture.
    std::remove(path.c_str());
    ASSERT_TRUE(host.screenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::remove(path.c_str());
}

namespace {
// A box that counts how often the pointer looks at it.
struct Pad : Container {
    explicit Pad(const std::string& n) {
        setName(n);
        graphics().beginFill(0x336699);
        graphics().drawRect(0, 0, 40, 40);
    }
    // Counts the call and passes on the base class's answer, so counting does not change what is
    // hit. The method is const, which is why looks is mutable.
    bool ownHitLocal(const Point& local) const override {
        ++looks;
        return Container::ownHitLocal(local);
    }
    mutable int looks = 0;
};
}  // namespace

// What lies under a resting pointer is looked at again once a frame, so over and out follow the
// display list as it changes; nothing is looked at while nobody listens or before the pointer came.
TEST(HeadlessHost, HoverFollowsTheDisplayListUnderARestingPointer) {
    HeadlessHost host(200, 100);
    auto pad = std::make_shared<Pad>("pad");
    auto lid = std::make_shared<Pad>("lid");
    // The pad covers 20 to 60 on both axes and the lid 10 to 50, so the pointer at (30, 30) lies
    // over both once the lid is added.
    pad->setPosition(20, 20);
    lid->setPosition(10, 10);
    host.stage().addChild(pad);
    std::vector<std::string> log;
    for (Container* c : {static_cast<Container*>(pad.get()), static_cast<Container*>(lid.get())})
        for (const char* type : {PointerEvent::OVER, PointerEvent::OUT, PointerEvent::ROLL_OVER})
            c->on(type, [&log, c, type](Event& e) {
                // Logs only at the object the event is aimed at, so an event passing through a
                // listener's object on its way is not counted.
                if (e.currentTarget() == e.target()) log.push_back(std::string(type) + " " + c->name());
            });
    host.runFrames(3);
    EXPECT_EQ(pad->looks, 0) << "the pointer has not come yet";

    host.move(30, 30);
    // Drops what the move itself logged, so the steps start with the pointer already over the pad.
    log.clear();
    // The steps build on one another and their order matters. At x = 100 the pad covers 100 to 140
    // and misses the pointer, so showing it there is silent; back at x = 20 it is entered afresh.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> heard;
    } steps[] = {
        {"nothing changes", [] {}, {}},
        {"a lid laid over it",
         [&] { host.stage().addChild(lid); },
         {"pointerOut pad", "rollOver lid", "pointerOver lid"}},
        {"the lid taken off",
         [&] { host.stage().removeChild(lid); },
         {"pointerOut lid", "rollOver pad", "pointerOver pad"}},
        {"hidden", [&] { pad->setVisible(false); }, {"pointerOut pad"}},
        {"shown elsewhere", [&] { pad->setVisible(true), pad->setX(100); }, {}},
        {"moved back under it", [&] { pad->setX(20); }, {"rollOver pad", "pointerOver pad"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_TRUE(log.empty()) << "nothing before the frame";
        // Reset in each step, so the count checked after the loop belongs to the last step's
        // single frame.
        pad->looks = 0;
        host.runFrames(1);
        EXPECT_EQ(log, step.heard);
        log.clear();
    }
    EXPECT_EQ(pad->looks, 1) << "one look a frame";

    for (const char* type : {PointerEvent::OVER, PointerEvent::OUT, PointerEvent::ROLL_OVER}) {
        pad->removeEventListeners(type);
        lid->removeEventListeners(type);
    }
    pad->looks = 0;
    host.runFrames(3);
    EXPECT_EQ(pad->looks, 0) << "nobody listens any more";
}

// A game builds and drops large trees all the time: clips with children and scripts, listeners
// that capture their targets by raw pointer, masks, filters, a very deep chain. Nothing may stay
// behind (the sanitizer build checks for leaks at exit).
TEST(HeadlessHost, DeepTreeIsBuiltAndDroppedWithoutLeaks) {
    // Declared outside the block so that the weak pointers outlive the host, the library and the
    // trees.
    std::vector<std::weak_ptr<DisplayObject>> watched;
    {
        HeadlessHost host(300, 300);
        auto lib = fixtureLibrary();
        lib->bindClass("Blinker", [](TimelinePtr t) {
            auto c = std::make_shared<Clip>(std::move(t));
            Clip* self = c.get();
            c->addFrameScript(2, [self] { self->gotoAndPlay(1); });
            return c;
        });
        auto root = std::make_shared<Container>();
        // A std::function, because the lambda has to call itself. Depth 6 with three children at
        // each level gives 3 + 9 + 27 + 81 + 243 + 729 = 1092 objects, 364 of them with a mask and
        // a filter.
        std::function<void(Container&, int)> grow = [&](Container& at, int depth) {
            if (depth == 0) return;
            for (int i = 0; i < 3; ++i) {
                ContainerPtr child = (i == 0) ? std::static_pointer_cast<Container>(lib->create("Walker"))
                                              : std::make_shared<Container>();
                child->setPosition(i * 3, depth);
                // The listener is stored in the child it refers to; capturing a shared pointer
                // here would form a cycle, and the check at the end would fail.
                child->on(Event::ENTER_FRAME,
                          [raw = child.get()](Event&) { raw->setRotation(raw->rotation() + 1); });
                child->on(Event::ADDED_TO_STAGE, [raw = child.get()](Event&) { raw->setAlpha(0.9); });
                if (i == 2) {
                    auto mask = std::make_shared<Shape>();
                    mask->graphics().beginFill(0);
                    mask->graphics().drawCircle(0, 0, 20);
                    child->addChild(mask);
                    // The mask is also a child of the object it masks, so both links to it have to
                    // be let go.
                    child->setMask(mask);
                    child->setFilters({GlowFilter()});
                }
                at.addChild(child);
                grow(*child, depth - 1);
            }
        };
        grow(*root, 6);
        // Built from the bottom up: each new link takes the chain so far.
        ContainerPtr deepest = std::make_shared<Container>();
        ContainerPtr chain = deepest;
        // At this depth a release that used one nested destructor call per link could overflow the
        // call stack.
        for (int i = 0; i < 100000; ++i) {
            auto link = std::make_shared<Container>();
            link->addChild(chain);
            chain = link;
        }
        watched.push_back(root);
        watched.push_back(root->getChildAt(0));
        watched.push_back(chain);
        watched.push_back(deepest);
        // From here on only the chain holds its lowest link, so letting go of the top has to free
        // all the links below.
        deepest.reset();
        host.stage().addChild(root);
        host.runFrames(5);
        host.tap(10, 10);
        (void)host.renderStage();
        // The stage holds root too, so it must give it up before the reset can free the tree while
        // the host is still alive.
        host.stage().removeChild(root);
        chain.reset();
        root.reset();
    }
    for (const auto& w : watched) EXPECT_TRUE(w.expired());
}
