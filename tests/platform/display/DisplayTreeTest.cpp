/*
 * Checks how display objects behave as a tree: transforms combine from child to parent, bounds and
 * hit tests are measured through them, a press and a release become a click, and children keep an
 * order. The tests build small trees by hand and compare against numbers that can be worked out on
 * paper. They share no state, but within a test the later checks reuse objects that earlier lines
 * have moved, hidden or removed, so the order of statements matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"

using namespace platform;

namespace {

// x and y shift the rectangle inside the container's own space, not the container itself, so a
// rotation still turns about the container's origin.
std::shared_ptr<Container> box(double w, double h, double x = 0, double y = 0) {
    auto c = std::make_shared<Container>();
    c->graphics().beginFill(0xFF0000);
    c->graphics().drawRect(x, y, w, h);
    return c;
}

// The tolerance is needed because a rotation by 90 degrees goes through sines and cosines, which
// leave tiny remainders where paper gives 0.
void expectNear(const Point& a, const Point& b, double eps = 1e-9) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

TEST(DisplayTree, RotationIsKeptInHalfOpenRange) {
    // Angles land above -180 and up to 180 inclusive, so both 180 and -180 read back as 180. Whole
    // turns drop out: 725 - 720 = 5, 270 - 360 = -90.
    const std::pair<double, double> cases[] = {{360, 0},   {-360, 0},  {180, 180}, {-180, 180},
                                               {270, -90}, {-270, 90}, {725, 5},   {-320, 40}};
    for (auto [in, out] : cases) {
        DisplayObject d;
        d.setRotation(in);
        EXPECT_NEAR(d.rotation(), out, 1e-9) << in;
    }
}

// Nested scale, rotation and mirroring: a point goes to the stage and back unchanged, and lands
// where the transforms put it.
TEST(DisplayTree, CoordinateConversionThroughNestedTransforms) {
    auto stage = std::make_shared<Stage>();
    auto outer = std::make_shared<Container>();
    auto middle = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    stage->addChild(outer);
    outer->addChild(middle);
    middle->addChild(inner);
    outer->setPosition(100, 50);
    outer->setScale(2);
    middle->setRotation(90);
    middle->setPosition(10, 0);
    inner->setScaleX(-1);  // mirrored
    inner->setPosition(0, 5);

    // inner (3, 0) -> mirrored (-3, 0) -> +(0,5) = (-3, 5) in middle
    // rotate 90: (x, y) -> (-y, x) = (-5, -3), +(10, 0) = (5, -3) in outer
    // scale 2, +(100, 50) = (110, 44)
    Point g = inner->localToGlobal({3, 0});
    expectNear(g, {110, 44});
    expectNear(inner->globalToLocal(g), {3, 0});

    // Between two objects of one tree, and for a branch that is off the stage.
    auto sibling = std::make_shared<Container>();
    outer->addChild(sibling);
    sibling->setPosition(5, -3);
    // The inner point is (5, -3) in outer, which is just where sibling has its origin, hence (0,
    // 0).
    expectNear(inner->localToLocal({3, 0}, *sibling), {0, 0});
    stage->removeChild(outer);
    // Without the stage the conversion ends at outer, whose own position and scale still count.
    // The stage had no transform set, so the numbers stay the same.
    expectNear(inner->localToGlobal({3, 0}), {110, 44});
}

TEST(DisplayTree, BoundsInTargetSpaceAndSize) {
    auto stage = std::make_shared<Stage>();
    auto parent = std::make_shared<Container>();
    stage->addChild(parent);
    parent->setPosition(10, 20);
    parent->setScale(2);
    auto child = box(30, 10);
    parent->addChild(child);
    child->setPosition(5, 5);
    child->setRotation(90);  // occupies x in [-5, 5], y in [5, 35] of the parent

    // Bounds in the parent's space leave out the parent's own position and scale. The 30 by 10 box
    // turned by 90 degrees covers x -10..0 and y 0..30, then moves by (5, 5).
    Rectangle inParent = child->getBounds(parent.get());
    EXPECT_NEAR(inParent.x, -5, 1e-9);
    EXPECT_NEAR(inParent.y, 5, 1e-9);
    EXPECT_NEAR(inParent.width, 10, 1e-9);
    EXPECT_NEAR(inParent.height, 30, 1e-9);
    // Width and height are those of the turned box as the parent sees it, so 30 by 10 reads as 10
    // by 30.
    EXPECT_NEAR(child->width(), 10, 1e-9);
    EXPECT_NEAR(child->height(), 30, 1e-9);

    // The parent's scale and position now join in: x = 10 + 2 * -5 = 0, y = 20 + 2 * 5 = 30, and
    // both sizes double.
    Rectangle onStage = child->getBounds(stage.get());
    EXPECT_NEAR(onStage.x, 0, 1e-9);
    EXPECT_NEAR(onStage.y, 30, 1e-9);
    EXPECT_NEAR(onStage.width, 20, 1e-9);
    EXPECT_NEAR(onStage.height, 60, 1e-9);

    // A hidden object still measures; a hidden child is left out of its parent's bounds.
    auto hiddenChild = box(1000, 1000);
    hiddenChild->setVisible(false);
    parent->addChild(hiddenChild);
    EXPECT_NEAR(parent->getBounds(parent.get()).width, 10, 1e-9);
    EXPECT_NEAR(hiddenChild->width(), 1000, 1e-9);

    // Setting the width scales.
    auto plain = box(40, 10);
    plain->setWidth(80);
    EXPECT_NEAR(plain->scaleX(), 2, 1e-9);
}

// A triangle: a point inside its bounding box but outside the drawn shape.
TEST(DisplayTree, ShapeVersusBoundsHitTest) {
    auto stage = std::make_shared<Stage>();
    auto tri = std::make_shared<Container>();
    tri->graphics().beginFill(0x00FF00);
    tri->graphics().drawPolygon({{0, 0}, {100, 0}, {0, 100}});
    stage->addChild(tri);
    tri->setPosition(50, 50);
    struct Case {
        double x, y;
        bool bounds, shape;
    };
    // Points are in stage coordinates. (140, 140) is (90, 90) in the triangle: inside its 100 by
    // 100 box, but beyond the slanted edge, where x + y = 100.
    const Case cases[] = {
        {60, 60, true, true},
        {140, 140, true, false},
        {200, 200, false, false},
    };
    for (auto c : cases) {
        EXPECT_EQ(tri->hitTestPoint(c.x, c.y, false), c.bounds) << c.x << "," << c.y;
        EXPECT_EQ(tri->hitTestPoint(c.x, c.y, true), c.shape) << c.x << "," << c.y;
    }
    // Hidden: still answers when tested directly.
    tri->setVisible(false);
    EXPECT_TRUE(tri->hitTestPoint(60, 60, true));
}

TEST(DisplayTree, PointerPickingAndClick) {
    auto stage = std::make_shared<Stage>();
    auto button = box(100, 100);
    auto icon = std::make_shared<Container>();
    icon->graphics().beginFill(0);
    icon->graphics().drawRect(10, 10, 20, 20);
    button->addChild(icon);
    auto overlay = box(100, 100);
    overlay->setMouseEnabled(false);  // pointer-transparent: presses reach the button below
    overlay->setMouseChildren(false);
    stage->addChild(button);
    stage->addChild(overlay);

    EXPECT_EQ(stage->targetAt(50, 50), button.get());
    EXPECT_EQ(stage->targetAt(15, 15), icon.get());
    // A point that hits no child gives the stage itself, not null.
    EXPECT_EQ(stage->targetAt(500, 500), stage.get());
    // With its children switched off, the button takes the hits on the icon in its own name.
    button->setMouseChildren(false);
    EXPECT_EQ(stage->targetAt(15, 15), button.get());

    std::vector<std::string> log;
    stage->on(PointerEvent::UP, [&](Event&) { log.push_back("stage up"); });
    button->on(PointerEvent::CLICK, [&](Event& e) {
        auto& pe = static_cast<PointerEvent&>(e);
        log.push_back("click at " + std::to_string(int(pe.localX())));
    });
    button->setX(10);
    // Press and release need only share a target, not a point. The click reports the release in
    // the button's space, 60 - 10 = 50; the press would have given 40. The stage hears the release
    // before the button hears its click.
    stage->pointerDown(50, 50);
    stage->pointerUp(60, 60);
    EXPECT_EQ(log, (std::vector<std::string>{"stage up", "click at 50"}));
    log.clear();
    stage->pointerDown(50, 50);
    stage->pointerUp(500, 500);  // released elsewhere: no click
    EXPECT_EQ(log, (std::vector<std::string>{"stage up"}));
}

TEST(DisplayTree, ChildIndexShiftsAndNamesFindFirst) {
    auto parent = std::make_shared<Container>();
    std::vector<std::shared_ptr<Container>> kids;
    for (int i = 0; i < 4; ++i) {
        kids.push_back(std::make_shared<Container>());
        // The last child repeats the name k1, so that the lookup below has two candidates and must
        // take the one earlier in child order.
        kids.back()->setName(i == 3 ? "k1" : "k" + std::to_string(i));
        parent->addChild(kids.back());
    }
    // The index is the place the child has after the move; the children it passes shift down by
    // one.
    parent->setChildIndex(kids[0].get(), 2);  // k1 k2 k0 k1'
    EXPECT_EQ(parent->getChildIndex(kids[0].get()), 2);
    EXPECT_EQ(parent->getChildIndex(kids[1].get()), 0);
    EXPECT_EQ(parent->getChildByName("k1"), kids[1]);
    // Adding to another parent moves the child.
    auto other = std::make_shared<Container>();
    other->addChild(kids[2]);
    EXPECT_EQ(parent->numChildren(), 3);
    EXPECT_EQ(kids[2]->parent(), other.get());
    // No cycles.
    kids[1]->addChild(parent);
    // kids[1] is already a child of parent, so taking parent in would close a loop. The call
    // leaves parent without a parent.
    EXPECT_EQ(parent->parent(), nullptr);
}
