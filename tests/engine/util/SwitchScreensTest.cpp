#include <gtest/gtest.h>

#include "../support/EngineFixtures.h"
#include "engine/util/SwitchScreens.h"

using engine::SwitchScreens;
using platform::Container;

namespace {

// The black object a transition put on top of the container, if it is still there.
std::shared_ptr<platform::DisplayObject> topOf(const Container& c) {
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
    auto fade = topOf(*stage);
    ASSERT_NE(fade, oldScene);
    EXPECT_EQ(fade->alpha(), 0);
    EXPECT_EQ(fade->width(), 1024);
    EXPECT_EQ(fade->height(), 768);

    frames.run(5);
    EXPECT_EQ(switches, 0);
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
        EXPECT_DOUBLE_EQ(circle->width(), 2 * 1280);  // radius: the diagonal of the area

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
