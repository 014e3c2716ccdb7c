#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/time/FrameClock.h"
#include "platform/time/Timer.h"

using namespace platform;

namespace {
struct Counts {
    int timer = 0, complete = 0;
};
void count(Timer& t, Counts& c) {
    t.on(TimerEvent::TIMER, [&c](Event&) { ++c.timer; });
    t.on(TimerEvent::TIMER_COMPLETE, [&c](Event&) { ++c.complete; });
}
}  // namespace

// Ticks over a stretch of time do not depend on the frame rate, also when a frame is longer
// than the delay; a repeat count ends with one TIMER_COMPLETE.
TEST(Timer, FiresEveryDelayUpToItsRepeatCount) {
    struct Case {
        double fps, delay;
        int repeat;
        double runMs;
        int timers, completes;
    };
    const Case cases[] = {
        {30, 100, 0, 1000, 10, 0}, {30, 100, 3, 1000, 3, 1}, {30, 10, 0, 1000, 100, 0},
        {60, 250, 1, 1000, 1, 1},  {10, 250, 0, 1000, 4, 0},
    };
    for (const auto& c : cases) {
        FrameClock clock(c.fps);
        Timer t(c.delay, c.repeat);
        Counts n;
        count(t, n);
        t.start();
        clock.advance(c.runMs);
        EXPECT_EQ(n.timer, c.timers) << c.fps << " fps, " << c.delay << " ms";
        EXPECT_EQ(n.complete, c.completes) << c.fps << " fps, " << c.delay << " ms";
        EXPECT_EQ(t.running(), c.repeat == 0);
    }
}

// Several one-shot timers run independently: started 100 ms apart, they fire 250 ms after
// their own start.
TEST(Timer, OneShotTimersRunIndependently) {
    FrameClock clock(100);
    std::vector<double> firedAt;
    std::vector<std::shared_ptr<Timer>> timers;
    auto startOne = [&] {
        auto t = std::make_shared<Timer>(250, 1);
        Timer* raw = t.get();
        t->on(TimerEvent::TIMER, [&, raw](Event&) {
            raw->stop();
            firedAt.push_back(clock.now());
        });
        t->start();
        timers.push_back(t);
    };
    startOne();
    clock.advance(100);
    startOne();
    clock.advance(1000);
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_NEAR(firedAt[0], 250, 1e-6);
    EXPECT_NEAR(firedAt[1], 350, 1e-6);
}

TEST(Timer, StopStartAndReset) {
    FrameClock clock(100);
    Timer t(100, 2);
    Counts n;
    count(t, n);
    t.start();
    clock.advance(150);
    t.stop();
    clock.advance(500);
    EXPECT_EQ(n.timer, 1);
    t.start();  // counts the delay afresh, keeps the count
    clock.advance(100);
    EXPECT_EQ(n.timer, 2);
    EXPECT_EQ(n.complete, 1);
    t.start();  // complete: nothing until reset
    clock.advance(500);
    EXPECT_EQ(n.timer, 2);
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    t.start();
    clock.advance(200);
    EXPECT_EQ(n.timer, 4);
}

// A timer may go away at any time: from its own listener, while running, or after its clock.
TEST(Timer, EndsSafelyWhenDestroyed) {
    FrameClock clock(30);
    int fired = 0;
    auto shared = std::make_shared<Timer>(10);
    shared->on(TimerEvent::TIMER, [&](Event&) {
        ++fired;
        shared.reset();
    });
    shared->start();
    auto plain = std::make_unique<Timer>(10);
    plain->on(TimerEvent::TIMER, [&](Event&) {
        ++fired;
        plain.reset();
    });
    plain->start();
    auto running = std::make_unique<Timer>(500);
    running->on(TimerEvent::TIMER, [&](Event&) { ++fired; });
    running->start();
    clock.tick();
    running.reset();
    clock.advance(1000);
    EXPECT_EQ(fired, 2);

    auto outlives = std::make_unique<Timer>(10);
    {
        FrameClock inner(30);
        outlives->start();
    }
    EXPECT_FALSE(outlives->running());
}
