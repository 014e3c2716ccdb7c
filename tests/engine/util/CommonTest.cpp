/*
 * Runs the engine's shared helper functions against small display trees and recorders built in
 * code, from distances and child order to links, sounds and pixel collisions. A test calls a
 * helper, then reads the result back from the object or recorder it acted on. Waits for a clip's
 * end move on only when the test runs its Frames clock, and a link opens only once a click is
 * dispatched. The random seed, link opener and saved flags are reached through static calls, so a
 * test sets up what it needs of them before the helper runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../support/EngineFixtures.h"

#include "engine/util/Common.h"
#include "engine/util/Save.h"
#include "platform/display/Container.h"
#include "platform/events/PointerEvent.h"
#include "platform/host/DebugOutput.h"
#include "platform/host/LinkOpener.h"
#include "platform/time/Random.h"

using engine::Common;
using platform::Container;

TEST(Common, GetDist) {
    EXPECT_DOUBLE_EQ(Common::getDist(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(Common::getDist(-1, -1, -1, -1), 0);
}

TEST(Common, RemoveToleratesNothingAndOrphans) {
    auto parent = std::make_shared<Container>();
    auto child = std::make_shared<Container>();
    parent->addChild(child);
    Common::remove(child);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(parent->numChildren(), 0);
    // These two calls carry no expectation: the test passes if they return normally, first for a
    // child that has lost its parent, then for a null pointer.
    Common::remove(child);  // no parent any more
    Common::remove(std::shared_ptr<platform::DisplayObject>());
}

TEST(Common, GlowAndBrightnessReplaceWhatWasThere) {
    Container clip;
    // Two filters to start with, so that the count of 1 below proves replacement; an appending
    // addGlow would leave 3.
    clip.setFilters({platform::GlowFilter{}, platform::GlowFilter{}});
    Common::addGlow(clip, 5, 7, 0x333333);
    ASSERT_EQ(clip.filters().size(), 1u);
    const auto& g = clip.filters()[0];
    EXPECT_EQ(g.color, 0x333333u);
    EXPECT_EQ(g.strength, 5);
    EXPECT_EQ(g.blurX, 7);
    EXPECT_EQ(g.blurY, 7);
    EXPECT_EQ(g.alpha, 1);
    EXPECT_EQ(g.quality, 1);
    EXPECT_FALSE(g.inner);
    EXPECT_FALSE(g.knockout);

    // Alpha and red are changed first because the whole transform is compared afterwards: a
    // brightness of -100 must leave just the three offsets, with the 0.5 and the 2 gone.
    platform::ColorTransform tinted;
    tinted.alphaMultiplier = 0.5;
    tinted.redMultiplier = 2;
    clip.setColorTransform(tinted);
    Common::updateBrightness(-100, clip);
    platform::ColorTransform darker;
    darker.redOffset = darker.greenOffset = darker.blueOffset = -100;
    EXPECT_EQ(clip.colorTransform(), darker);
    Common::updateBrightness(0, clip);
    EXPECT_TRUE(clip.colorTransform().isIdentity());
}

TEST(Common, KeepOnTopAfterAnyAdditionInside) {
    auto container = std::make_shared<Container>();
    auto panel = std::make_shared<Container>();
    auto screen = std::make_shared<Container>();
    container->addChild(panel);
    container->addChild(screen);
    Common::keepOnTop(panel, *container);
    EXPECT_EQ(container->getChildIndex(panel.get()), 0);  // nothing happens until something is added

    // Two children become three, so the top index is 2 and the panel has to move there from 0.
    container->addChild(std::make_shared<Container>());
    EXPECT_EQ(container->getChildIndex(panel.get()), 2);

    // Deep inside another child counts too.
    container->setChildIndex(panel.get(), 0);
    // The new child goes into screen, so container still has three children; the panel must return
    // to index 2 although nothing was added beside it.
    screen->addChild(std::make_shared<Container>());
    EXPECT_EQ(container->getChildIndex(panel.get()), container->numChildren() - 1);
}

TEST(Common, RandomNumberCoversTheWholeInclusiveRange) {
    // A fixed seed makes the draws repeatable, so the count of distinct values below cannot vary
    // from run to run.
    platform::Random::setSeed(7);
    struct Case {
        int min, max;
    } cases[] = {{8, 10}, {0, 0}, {0, 3}, {-2, 2}};
    for (const auto& c : cases) {
        std::set<double> seen;
        for (int i = 0; i < 400; ++i) {
            double r = Common::randomNumber(c.min, c.max);
            EXPECT_EQ(r, std::floor(r));
            EXPECT_GE(r, c.min);
            EXPECT_LE(r, c.max);
            seen.insert(r);
        }
        // The set drops repeats, so a smaller size means some value did not come up in 400 draws.
        // Both ends count: -2..2 needs 2 - (-2) + 1 = 5 values, 0..0 just one.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min + 1)) << c.min << ".." << c.max;
    }
}

TEST(Common, WaitForEndCallsBackOnceOnTheLastFrame) {
    fixtures::Frames frames;
    auto parent = std::make_shared<Container>();
    auto clip = fixtures::clip(4);
    parent->addChild(clip);
    std::vector<bool> parentedAtCallback;
    clip->gotoAndStop(4);  // already there: the first test is on the next frame event
    // With true the clip must already be off its parent when the callback runs, hence the recorded
    // false. Comparing the whole vector with one entry also checks that three frames give a single
    // call.
    Common::waitForEnd(clip, true, [&] { parentedAtCallback.push_back(clip->parent() != nullptr); });
    EXPECT_TRUE(parentedAtCallback.empty());
    frames.run(3);
    EXPECT_EQ(parentedAtCallback, std::vector<bool>{false});

    // A clip that halts before its last frame never calls back.
    auto halted = fixtures::clip(4);
    int calls = 0;
    halted->gotoAndStop(2);
    Common::waitForEnd(halted, false, [&] { ++calls; });
    frames.run(5);
    EXPECT_EQ(calls, 0);
    // The wait set up above is still pending after five frames spent on frame 2. Reaching frame 4
    // completes it, once in two frames, and with false the clip stays on that frame.
    halted->gotoAndStop(4);
    frames.run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(halted->currentFrame(), 4);
}

TEST(Common, LinksOpenTheCompletedAddressAndTellTheTrackerWhenThereIsOne) {
    struct Tracker : engine::AnalyticsTracker {
        std::vector<std::string> events;
        void trackEvent(const std::string& category, const std::string& action,
                        const std::string& label) override {
            events.push_back(category + "|" + action + "|" + label);
        }
    };
    auto opener = std::make_shared<platform::RecordingLinkOpener>();
    platform::LinkOpener::install(opener);
    auto tracker = std::make_shared<Tracker>();
    struct Case {
        const char* url;
        const char* opened;
    } cases[] = {
        {"www.maker.example/games", "http://www.maker.example/games"},
        {"https://maker.example", "https://maker.example"},
        {"market://details?id=com.maker.game", "market://details?id=com.maker.game"},
        // An address in the query is no scheme of the link's own; a port is no scheme either.
        {"www.maker.example/?back=https://portal.example",
         "http://www.maker.example/?back=https://portal.example"},
        {"localhost:8080/games", "http://localhost:8080/games"},
        {"mailto:hello@maker.example", "mailto:hello@maker.example"},
    };
    for (const auto& c : cases) {
        for (bool tracked : {false, true}) {
            // The opener and the tracker are shared by all the cases, so both are emptied before
            // each button is made.
            opener->opened.clear();
            tracker->events.clear();
            Container button;
            Common::createLink(button, c.url, tracked ? tracker : nullptr);
            EXPECT_TRUE(opener->opened.empty());
            button.dispatchEvent(platform::PointerEvent(platform::PointerEvent::CLICK, 0, 0));
            EXPECT_EQ(opener->opened, std::vector<std::string>{c.opened});
            if (tracked) {
                EXPECT_EQ(tracker->events,
                          std::vector<std::string>{std::string("Click Link|") + c.opened + "|"});
            } else {
                EXPECT_TRUE(tracker->events.empty());
            }
        }
    }
}

TEST(Common, PlaySoundPlaysEffectsUnlessTheyAreSwitchedOff) {
    fixtures::MemoryStore store;
    fixtures::Sounds sounds({"Ding_Sound", "Ocean_Loop"});
    Common::playSound(engine::SoundInfo("Ding_Sound", 0.3));
    Common::playSound(engine::SoundInfo("Ding_Sound"));  // overlaps the first, does not cut it off
    // played() keeps four characters of the volume's text, so 0.3 reads "0.30"; the sound given no
    // volume is expected at full volume.
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"Ding_Sound@0.30", "Ding_Sound@1.00"}));
    EXPECT_EQ(sounds.out->callsOf("stop").size(), 0u);

    engine::Save::data()["effectsMuted"] = true;  // read on every call
    Common::playSound(engine::SoundInfo("Ding_Sound"));
    EXPECT_EQ(sounds.played().size(), 2u);
    engine::Save::data()["effectsMuted"] = false;

    // Two plays of the same missing name must add nothing to the two recorded plays and leave one
    // debug line, not two.
    platform::DebugCapture debug;
    Common::playSound(engine::SoundInfo("Missing_Sound"));
    Common::playSound(engine::SoundInfo("Missing_Sound"));
    EXPECT_EQ(sounds.played().size(), 2u);
    EXPECT_EQ(debug.lines().size(), 1u);

    // The global mute also silences what is not an effect.
    sounds.manager.play("Ocean_Loop", 0.5);
    Common::muteAll();
    EXPECT_TRUE(sounds.manager.muted());
    EXPECT_TRUE(sounds.out->audible().empty());
    // Nothing restarts the loop here, so hearing it again shows that the mute silenced it without
    // stopping it.
    Common::unmuteAll();
    EXPECT_FALSE(sounds.out->audible().empty());
}

TEST(Common, AMissingSymbolGivesAnEmptyClip) {
    platform::DebugCapture debug;
    auto clip = Common::getClipFromName("Item_Inventory_Nothing");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->numChildren(), 0);
    Common::getClipFromName("Item_Inventory_Nothing");
    EXPECT_EQ(debug.lines().size(), 1u);
}

namespace {

// A drawing with an opaque part and a larger, fully transparent part around it.
std::shared_ptr<Container> partlyTransparent(double x, double y, platform::Rectangle opaque,
                                             platform::Rectangle clear) {
    auto c = std::make_shared<Container>();
    c->setPosition(x, y);
    // A fill with alpha 0 still widens the container's plain bounds, which is what sets getBounds
    // apart from the visible bounds in the tests below.
    c->graphics().beginFill(0xFFFFFF, 0);
    c->graphics().drawRect(clear.x, clear.y, clear.width, clear.height);
    c->graphics().endFill();
    c->graphics().beginFill(0x336699, 1);
    c->graphics().drawRect(opaque.x, opaque.y, opaque.width, opaque.height);
    c->graphics().endFill();
    return c;
}

}  // namespace

TEST(Common, VisibleBoundsLeaveTransparentPartsOut) {
    auto c = partlyTransparent(300, 200, {10, -20, 40, 20}, {-60, -60, 200, 120});
    EXPECT_EQ(c->getBounds(c.get()), platform::Rectangle(-60, -60, 200, 120));
    // Both rectangles are in the drawing's own coordinates: its position of (300, 200) appears in
    // neither.
    EXPECT_EQ(Common::getVisibleBounds(*c), platform::Rectangle(10, -20, 40, 20));
}

TEST(Common, IntersectionIsPixelExactAndIgnoresOpacityAndVisibility) {
    auto stage = std::make_shared<platform::Stage>(1024, 768);
    auto a = partlyTransparent(0, 0, {0, 0, 10, 10}, {0, 0, 100, 100});
    // On the stage, a is opaque from 0 to 10 and b from 50 to 60 on both axes, while their full
    // boxes share 0 to 60.
    auto b = partlyTransparent(50, 50, {0, 0, 10, 10}, {-50, -50, 60, 60});
    stage->addChild(a);
    stage->addChild(b);
    EXPECT_TRUE(a->hitTestObject(*b));                 // the boxes overlap...
    EXPECT_FALSE(Common::detectIntersection(*a, *b));  // ...only where both are transparent
    // Now b is opaque from 5 to 15 and shares 5 to 10 with a, so the two must collide in either
    // argument order.
    b->setPosition(5, 5);
    a->setAlpha(0.5);  // a dragged item shown at half opacity collides like an opaque one
    b->setVisible(false);
    EXPECT_TRUE(Common::detectIntersection(*a, *b));
    EXPECT_TRUE(Common::detectIntersection(*b, *a));
}
