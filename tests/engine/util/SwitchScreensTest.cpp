/*
 * Runs a fade, a zoom and a slide between screens frame by frame and checks the display list
 * before, at and after the swap. The fade leaves the swap to its callback, while the zoom and the
 * slide exchange the two screens themselves. Each test creates a Frames object before the
 * transition starts and then moves time on with run, at 30 frames a second, so a duration becomes
 * an exact frame count.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixtures.h"
#include "engine/util/SwitchScreens.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"

using engine::SwitchScreens;
using platform::Container;

namespace {

// The black object a transition put on top of the container, if it is still there.
std::shared_ptr<platform::DisplayObject> topOf(const Container& c) {
    // An empty container gives null, since the index of its last child would be -1.
    return c.numChildren() ? c.getChildAt(c.numChildren() - 1) : nullptr;
}

}  // namespace

TEST(SwitchScreens, FadeSwitchesAtFullBlackAndClearsAfterTheSecondHalf) {
    fixtures::Frames frames;  // 30 frames a second: 0.2 s is 6 frames
    auto stage = std::make_shared<Container>();
    auto oldScene = std::make_shared<Container>();
    auto newScene = std::make_shared<Container>();
    stage->addChild(oldScene);
    int switches = 0;
    SwitchScreens::doSwitch2(
        stage, 1024, 768,
        [&] {
            ++switches;
            stage->removeChild(oldScene);
            stage->addChild(newScene);
        },
        0.4);
    // Held here so that the later checks follow the same object even after it has left the stage.
    auto fade = topOf(*stage);
    ASSERT_NE(fade, oldScene);
    EXPECT_EQ(fade->alpha(), 0);
    EXPECT_EQ(fade->width(), 1024);
    EXPECT_EQ(fade->height(), 768);

    frames.run(5);
    EXPECT_EQ(switches, 0);
    // After five of six frames a linear fade would be at about 0.83, so this also requires a curve
    // that is nearly done by then.
    EXPECT_GT(fade->alpha(), 0.9);
    frames.run(1);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(fade->alpha(), 1);
    EXPECT_EQ(topOf(*stage), fade);  // above whatever the switch added
    frames.run(5);
    EXPECT_EQ(fade->parent(), stage.get());
    EXPECT_LT(fade->alpha(), 0.1);
    frames.run(1);
    EXPECT_EQ(fade->parent(), nullptr);
    EXPECT_EQ(topOf(*stage), newScene);
    EXPECT_EQ(switches, 1);
}

TEST(SwitchScreens, ZoomClosesOnThePointSwapsAndOpensUnmasked) {
    // The second round passes an empty function: doSwitch3 has to swap the screens without any
    // callback.
    for (bool withSwitch : {true, false}) {
        fixtures::Frames frames;
        auto driver = std::make_shared<Container>();
        auto game = std::make_shared<Container>();
        auto credits = std::make_shared<Container>();
        auto panel = std::make_shared<Container>();
        driver->addChild(game);
        driver->addChild(panel);
        int calls = 0;
        SwitchScreens::doSwitch3(driver, 1024, 768, credits, game, 6, 300, 200,
                                 withSwitch ? std::function<void()>([&] { ++calls; }) : nullptr);
        auto circle = driver->mask();
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->x(), 300);
        EXPECT_EQ(circle->y(), 200);
        // The diagonal is sqrt(1024 * 1024 + 768 * 768) = 1280. With that radius the circle covers
        // the whole area from any centre inside it, so nothing is cut off at the start.
        EXPECT_DOUBLE_EQ(circle->width(), 2 * 1280);  // radius: the diagonal of the area

        // Six seconds are 180 frames, 90 to close and 90 to open. One frame before the middle the
        // old screen must still be there.
        frames.run(89);
        EXPECT_EQ(game->parent(), driver.get());
        frames.run(1);  // 3 s: nothing but the background shows
        EXPECT_EQ(circle->scaleX(), 0);
        EXPECT_EQ(calls, withSwitch ? 1 : 0);
        EXPECT_EQ(game->parent(), nullptr);
        EXPECT_EQ(credits->parent(), driver.get());
        EXPECT_EQ(panel->parent(), driver.get());
        EXPECT_EQ(topOf(*driver), circle);
        frames.run(45);
        EXPECT_NEAR(circle->scaleX(), 0.5, 1e-9);  // grows back linearly
        frames.run(45);
        EXPECT_EQ(driver->mask(), nullptr);
        EXPECT_EQ(circle->parent(), nullptr);
    }
}

TEST(SwitchScreens, SlideSwapsAtOnceAndMovesASnapshotOfTheOldScreenUpOutOfView) {
    fixtures::Frames frames;
    auto stage = std::make_shared<platform::Stage>(2048, 1536);
    auto driver = std::make_shared<Container>();  // the letterbox: twice the design size
    driver->setScale(2);
    stage->addChild(driver);
    auto title = std::make_shared<Container>();
    title->graphics().beginFill(0xFF0000);
    title->graphics().drawRect(10, 10, 100, 50);
    title->graphics().endFill();
    driver->addChild(title);
    auto credits = std::make_shared<Container>();
    credits->graphics().beginFill(0x0000FF);
    credits->graphics().drawRect(0, 0, 1024, 768);
    credits->graphics().endFill();

    SwitchScreens::doSwitch(driver, 2048, 1536, credits, title);
    EXPECT_EQ(title->parent(), nullptr);
    EXPECT_EQ(credits->parent(), driver.get());
    // The new screen is a Container as well, so the cast alone proves nothing; the comparison with
    // credits shows that something lies above it.
    auto snapshot = std::dynamic_pointer_cast<Container>(topOf(*driver));
    ASSERT_NE(snapshot, nullptr);
    ASSERT_NE(snapshot, credits);
    EXPECT_EQ(snapshot->y(), 0);
    // Half size cancels the driver's scale of 2, so one bitmap pixel covers one stage pixel: 2048
    // * 0.5 * 2 = 2048.
    EXPECT_EQ(snapshot->scaleX(), 0.5);
    auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(snapshot->getChildAt(0));
    ASSERT_NE(bitmap, nullptr);
    const auto& pixels = *bitmap->bitmapData();
    EXPECT_EQ(pixels.width(), 2048);
    // The red rectangle spans x 10 to 110 and y 10 to 60 in design units, which is 20 to 220 and
    // 20 to 120 in the bitmap. The first point is inside it, the second outside.
    EXPECT_EQ(pixels.getPixel32(40, 40), 0xFFFF0000u);      // the old screen, at stage scale
    EXPECT_EQ(pixels.getPixel32(1000, 1000), 0xFFFFFFFFu);  // what it left empty is white
    // Taps go through the snapshot to the new screen.
    EXPECT_EQ(stage->targetAt(1000, 1000), credits.get());

    frames.run(8);
    EXPECT_GT(snapshot->y(), 0);  // the back curve dips first
    frames.run(7);                // 0.5 s
    // In the driver's units the screen is 1536 / 2 = 768 high, so this offset puts the snapshot
    // just past the top edge.
    EXPECT_EQ(snapshot->y(), -768);
    EXPECT_EQ(snapshot->parent(), nullptr);
    EXPECT_EQ(pixels.width(), 0);  // the pixels are released
}

// A dialog still open above the old screen stays above the new one, with either transition.
TEST(SwitchScreens, TheNewScreenTakesTheOldOnesPlaceUnderWhatLiesAboveIt) {
    for (bool zoom : {false, true}) {
        SCOPED_TRACE(zoom ? "zoom" : "slide");
        fixtures::Frames frames;
        auto driver = std::make_shared<Container>();
        auto back = std::make_shared<Container>(), game = std::make_shared<Container>(),
             credits = std::make_shared<Container>(), dialog = std::make_shared<Container>();
        for (const auto& c : {back, game, dialog}) driver->addChild(c);
        if (zoom)
            SwitchScreens::doSwitch3(driver, 1024, 768, credits, game, 1);
        else
            SwitchScreens::doSwitch(driver, 1024, 768, credits, game, 1);
        // The transition lasts 1 s, or 30 frames, so this runs well past its end.
        frames.run(60);
        // A circle or snapshot left behind would make it four.
        EXPECT_EQ(driver->numChildren(), 3) << "the transition is over";
        EXPECT_EQ(driver->getChildIndex(back.get()), 0);
        EXPECT_EQ(driver->getChildIndex(credits.get()), 1);
        EXPECT_EQ(driver->getChildIndex(dialog.get()), 2);
    }
}
