#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/host/DebugOutput.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tween.h"

using namespace platform;

namespace {
std::shared_ptr<DisplayObject> object() {
    return std::make_shared<DisplayObject>();
}
}  // namespace

// Values worked out by hand from the curves' formulas (back overshoot 1.70158).
TEST(Ease, CurvesAtAFewPoints) {
    struct Case {
        Ease ease;
        double t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25, 0.25},       {Ease::Linear, 0.5, 0.5},
        {Ease::QuadOut, 0.25, 0.4375},    {Ease::QuadOut, 0.5, 0.75},
        {Ease::QuadIn, 0.5, 0.25},        {Ease::QuadInOut, 0.25, 0.125},
        {Ease::BackIn, 0.25, -0.0641366}, {Ease::BackIn, 0.5, -0.0876975},
        {Ease::BackOut, 0.5, 1.0876975},  {Ease::BounceOut, 0.25, 0.47265625},
        {Ease::BounceOut, 0.5, 0.765625}, {Ease::BounceOut, 0.9, 0.988125},
        {Ease::BounceIn, 0.5, 0.234375},  {Ease::SineOut, 0.5, std::sqrt(0.5)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
    for (int e = 0; e <= static_cast<int>(Ease::BounceInOut); ++e) {
        EXPECT_EQ(applyEase(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_EQ(applyEase(static_cast<Ease>(e), 1), 1) << e;
    }
}

// One second at 30 frames a second: thirty updates, the last one on the end value, then the
// completion once. The default curve is the quadratic ease-out.
TEST(Tween, RunsItsDurationOnTheFrameClock) {
    FrameClock clock(30);
    auto a = object(), b = object();
    int updates = 0, completions = 0;
    Tween::to(
        a, 1, {{Prop::X, 30}, {Prop::Alpha, 0}},
        TweenOptions().ease(Ease::Linear).onUpdate([&] { ++updates; }).onComplete([&] { ++completions; }));
    Tween::to(b, 1, {{Prop::X, 100}});
    clock.runFrames(15);
    EXPECT_NEAR(a->x(), 15, 1e-9);
    EXPECT_NEAR(a->alpha(), 0.5, 1e-9);
    EXPECT_NEAR(b->x(), 75, 1e-4);
    EXPECT_EQ(completions, 0);
    clock.runFrames(15);
    EXPECT_EQ(a->x(), 30);
    EXPECT_EQ(b->x(), 100);
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(completions, 1);
    clock.runFrames(5);
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(completions, 1);
}

// A walk's segment replaced mid-way by the next: the old tween stops where it is and never
// completes. A tween that keeps one of its properties runs on with it and completes.
TEST(Tween, TakingOverEveryPropertyDropsTheOldTween) {
    FrameClock clock(30);
    auto pc = object();
    std::vector<std::string> log;
    auto first = Tween::to(
        pc, 1, {{Prop::X, 300}, {Prop::Y, 300}},
        TweenOptions().ease(Ease::Linear).onUpdate([&] { log.push_back("update 1"); }).onComplete([&] {
            log.push_back("complete 1");
        }));
    clock.runFrames(10);
    EXPECT_NEAR(pc->x(), 100, 1e-9);
    log.clear();
    auto second = Tween::to(
        pc, 1, {{Prop::X, 100}, {Prop::Y, 400}},
        TweenOptions().ease(Ease::Linear).onUpdate([&] { log.push_back("update 2"); }).onComplete([&] {
            log.push_back("complete 2");
        }));
    EXPECT_FALSE(first.active());
    clock.runFrames(40);
    EXPECT_EQ(log.front(), "update 2");
    EXPECT_EQ(log.back(), "complete 2");
    EXPECT_EQ(std::count(log.begin(), log.end(), "update 1"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete 1"), 0);
    EXPECT_EQ(pc->y(), 400);

    // Partial take-over: the panel's move keeps its y while a new tween takes its alpha.
    auto panel = object();
    bool moveDone = false;
    Tween::to(panel, 1, {{Prop::Y, 100}, {Prop::Alpha, 0}},
              TweenOptions().onComplete([&] { moveDone = true; }));
    clock.runFrames(5);
    Tween::to(panel, 0.1, {{Prop::Alpha, 1}});
    clock.runFrames(40);
    EXPECT_TRUE(moveDone);
    EXPECT_EQ(panel->y(), 100);
    EXPECT_EQ(panel->alpha(), 1);
}

// Start values are read when the tween begins, not when it is asked for.
TEST(Tween, ReadsItsStartValueWhenItBegins) {
    FrameClock clock(10);
    auto o = object();
    Tween::to(o, 1, {{Prop::X, 100}}, TweenOptions().ease(Ease::Linear));
    o->setX(50);
    clock.tick();
    EXPECT_NEAR(o->x(), 55, 1e-9);
}

// Rotation reads back within (-180, 180], yet a tween to 360 or -360 turns one whole turn in its
// direction; a reversal mid-way turns back from where the button stands.
TEST(Tween, RotationTurnsAFullTurn) {
    struct Case {
        double to, expectedTurn;
    };
    for (const Case c : {Case{360, 360}, Case{-360, -360}}) {
        FrameClock clock(30);
        auto button = object();
        double turned = 0, last = 0;
        Tween::to(button, 0.7, {{Prop::Rotation, c.to}}, TweenOptions().onUpdate([&] {
            double step = std::remainder(button->rotation() - last, 360.0);
            EXPECT_GT(step * c.to, 0) << "turns one way only";
            turned += step;
            last = button->rotation();
        }));
        clock.advance(1000);
        EXPECT_NEAR(turned, c.expectedTurn, 1e-6);
        EXPECT_NEAR(button->rotation(), 0, 1e-9);
    }
}

// Tweens never keep their target alive and never touch it once it is gone; cancelling an
// object's tweens stops them where they are, and leaves other objects' tweens alone.
TEST(Tween, TargetsAreWeakAndCanBeCancelled) {
    FrameClock clock(30);
    auto gone = object();
    std::weak_ptr<DisplayObject> watch = gone;
    bool goneCalled = false;
    Tween::to(gone, 1, {{Prop::X, 10}}, TweenOptions().onComplete([&] { goneCalled = true; }));
    gone.reset();
    EXPECT_TRUE(watch.expired());

    auto item = object(), other = object();
    bool itemDone = false;
    Tween::to(item, 1, {{Prop::X, 100}},
              TweenOptions().ease(Ease::Linear).onComplete([&] { itemDone = true; }));
    Tween::to(item, 1, {{Prop::Y, 100}});
    Tween::to(other, 1, {{Prop::X, 100}});
    clock.runFrames(15);
    EXPECT_TRUE(Tween::isTweening(item.get()));
    Tween::killTweensOf(item.get());
    EXPECT_FALSE(Tween::isTweening(item.get()));
    clock.runFrames(30);
    EXPECT_NEAR(item->x(), 50, 1e-9);
    EXPECT_LT(item->y(), 100);
    EXPECT_FALSE(itemDone);
    EXPECT_FALSE(goneCalled);
    EXPECT_EQ(other->x(), 100);
}

// Custom targets tween through getter and setter and end with their owner.
TEST(Tween, CustomValuesFollowTheirOwner) {
    FrameClock clock(10);
    auto owner = std::make_shared<double>(1.0);
    double* volume = owner.get();
    auto channel = [&](double to) {
        return TweenChannel{"volume", to, [volume] { return *volume; }, [volume](double v) { *volume = v; }};
    };
    Tween::to(volume, 1, {channel(0)}, TweenOptions().ease(Ease::Linear), owner);
    clock.runFrames(5);
    EXPECT_NEAR(*volume, 0.5, 1e-9);
    Tween::to(volume, 1, {channel(1)}, TweenOptions().ease(Ease::Linear), owner);
    clock.runFrames(5);
    EXPECT_NEAR(*volume, 0.75, 1e-9);
    std::weak_ptr<double> watch = owner;
    owner.reset();  // the tween holds no reference and never writes to it again
    EXPECT_TRUE(watch.expired());
    clock.runFrames(10);
}

// One delayed call per speech line: a new line cancels the pending one. An owner that is gone
// by the time drops the call.
TEST(Tween, DelayedCallsRunOnceUnlessCancelled) {
    FrameClock clock(30);
    std::vector<std::string> log;
    auto first = Tween::delayedCall(3, [&] { log.push_back("first"); });
    clock.advance(1000);
    first.kill();
    auto second =
        Tween::delayedCall(4.5, [&] { log.push_back("second at " + std::to_string(clock.frameCount())); });
    auto owner = std::make_shared<int>(0);
    Tween::delayedCall(
        1, [&] { log.push_back("owned"); }, owner);
    owner.reset();
    EXPECT_TRUE(second.active());
    clock.advance(10000);
    EXPECT_FALSE(second.active());
    EXPECT_EQ(log, std::vector<std::string>{"second at 165"});
}

// A callback that throws is reported; the other tweens of the frame go on.
TEST(Tween, AThrowingCallbackIsReported) {
    FrameClock clock(30);
    DebugCapture capture;
    auto a = object(), b = object();
    Tween::to(a, 0.1, {{Prop::X, 1}}, TweenOptions().onUpdate([] { throw std::runtime_error("boom"); }));
    Tween::to(b, 0.1, {{Prop::X, 1}});
    clock.runFrames(5);
    EXPECT_TRUE(capture.contains("boom"));
    EXPECT_EQ(a->x(), 1);
    EXPECT_EQ(b->x(), 1);
}
