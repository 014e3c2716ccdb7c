#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Random.h"
#include "platform/time/Timer.h"
#include "platform/time/Tween.h"

using namespace platform;
using Phase = FrameClock::Phase;

// The work of one frame runs phase by phase, whatever order it was registered in, with the
// tween engine and the timer queue in their own phases.
TEST(FrameClock, RunsTheWorkOfAFrameInItsFixedOrder) {
    FrameClock clock(30);
    std::vector<std::string> log;
    clock.addHook(Phase::Render, [&] { log.push_back("render"); });
    Timer timer(1, 1);
    timer.on(TimerEvent::TIMER, [&](Event&) { log.push_back("timer"); });
    timer.start();
    auto obj = std::make_shared<DisplayObject>();
    Tween::to(obj, 1, {{Prop::X, 10}}, TweenOptions().onUpdate([&] { log.push_back("tween"); }));
    Tween::delayedCall(0, [&] { log.push_back("delayed call"); });
    clock.addHook(Phase::FrameScripts, [&] { log.push_back("frame scripts"); });
    clock.addHook(Phase::Timelines, [&] { log.push_back("timelines"); });
    clock.addHook(Phase::EnterFrame, [&] { log.push_back("enter frame"); });

    clock.tick();
    const std::vector<std::string> expected = {"enter frame",  "timelines", "frame scripts", "tween",
                                               "delayed call", "timer",     "render"};
    EXPECT_EQ(log, expected);
}

// Whatever a frame's work starts (a hook of a later phase, a tween, a delayed call, a timer)
// begins with the next frame.
TEST(FrameClock, WorkAddedDuringAFrameStartsWithTheNextFrame) {
    FrameClock clock(30);
    std::vector<std::string> log;
    auto obj = std::make_shared<DisplayObject>();
    Timer timer(1, 1);
    timer.on(TimerEvent::TIMER, [&](Event&) { log.push_back("timer"); });
    bool added = false;
    clock.addHook(Phase::EnterFrame, [&] {
        log.push_back("frame " + std::to_string(clock.frameCount()));
        if (added) return;
        added = true;
        clock.addHook(Phase::Render, [&] { log.push_back("render"); });
        Tween::to(obj, 1, {{Prop::X, 10}}, TweenOptions().onUpdate([&] { log.push_back("tween"); }));
        Tween::delayedCall(0, [&] { log.push_back("delayed call"); });
        timer.start();
    });

    clock.runFrames(2);
    const std::vector<std::string> expected = {"frame 1",      "frame 2", "tween",
                                               "delayed call", "timer",   "render"};
    EXPECT_EQ(log, expected);
}

TEST(FrameClock, CountsMillisecondsSinceStart) {
    FrameClock clock(30);
    EXPECT_EQ(clock.now(), 0);
    clock.advance(1000);
    EXPECT_EQ(clock.frameCount(), 30u);
    EXPECT_NEAR(clock.now(), 1000, 1e-6);
    clock.setFrameRate(60);
    clock.runFrames(6);
    EXPECT_NEAR(clock.now(), 1100, 1e-6);
}

// Clocks may end in any order; the newest live one is current, and its services end with it.
TEST(FrameClock, CurrentIsTheNewestLiveClock) {
    auto a = std::make_unique<FrameClock>();
    auto b = std::make_unique<FrameClock>();
    EXPECT_EQ(FrameClock::current(), b.get());
    auto obj = std::make_shared<DisplayObject>();
    Tween::to(obj, 1, {{Prop::X, 10}});
    a.reset();
    EXPECT_EQ(FrameClock::current(), b.get());
    b->runFrames(3);
    EXPECT_GT(obj->x(), 0);
    b.reset();
    EXPECT_EQ(FrameClock::current(), nullptr);
    // Without a clock a tween is refused, not a crash.
    EXPECT_FALSE(Tween::to(obj, 1, {{Prop::X, 0}}).active());
}

TEST(Random, ASeedRepeatsItsSequenceInTheUnitInterval) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double x = a.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        EXPECT_EQ(x, b.next());
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
    Random::setSeed(7);
    double first = Random::current().next();
    Random::setSeed(7);
    EXPECT_EQ(Random::current().next(), first);
}
