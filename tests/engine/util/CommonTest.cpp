#include <gtest/gtest.h>

#include <cmath>

#include "engine/util/Common.h"
#include "platform/display/Container.h"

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
    Common::remove(child);  // no parent any more
    Common::remove(std::shared_ptr<platform::DisplayObject>());
}

TEST(Common, GlowAndBrightnessReplaceWhatWasThere) {
    Container clip;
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

    container->addChild(std::make_shared<Container>());
    EXPECT_EQ(container->getChildIndex(panel.get()), 2);

    // Deep inside another child counts too.
    container->setChildIndex(panel.get(), 0);
    screen->addChild(std::make_shared<Container>());
    EXPECT_EQ(container->getChildIndex(panel.get()), container->numChildren() - 1);
}
