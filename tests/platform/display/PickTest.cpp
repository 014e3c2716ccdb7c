// Picks and shape hit tests skip what lies outside boxes and keep matrices between calls; they
// must answer exactly as the slow way does, on edges and corners too, and whatever changed since
// the last pick.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tests/support/BrutePick.h"

using namespace platform;

namespace {

// Takes null as well, since a pick may find nothing and the failure message must still name both
// answers.
std::string nameOf(const DisplayObject* o) {
    return o ? o->name() : "(none)";
}

// The rectangle is in the container's own coordinates and the container stays at its origin. A
// drawing such as -20, -20, 40, 40 is therefore centred on the point it later turns and scales
// about.
ContainerPtr box(const std::string& name, double x, double y, double w, double h) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    c->graphics().beginFill(0x808080);
    c->graphics().drawRect(x, y, w, h);
    return c;
}

ShapePtr shape(const std::string& name) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    return s;
}

// A small stage with one of each thing that takes or passes the pointer.
struct World {
    // Members are built in the order written, so those given a value here exist before the
    // constructor joins them into a tree. The pointers also let a change or a check reach a part
    // without searching for it.
    StagePtr stage = std::make_shared<Stage>(400, 300);
    ContainerPtr back = box("back", 0, 0, 400, 300);
    ContainerPtr group = std::make_shared<Container>();
    ShapePtr star = shape("star");
    ShapePtr line = shape("line");
    ContainerPtr button = box("button", -20, -20, 40, 40);
    ShapePtr icon = shape("icon");
    BitmapPtr picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(20, 10));
    TextFieldPtr label = std::make_shared<TextField>();
    ContainerPtr mirrored = box("mirrored", 0, 0, 60, 40);
    ContainerPtr frame = std::make_shared<Container>();
    ShapePtr window = shape("window");
    ShapePtr hint = shape("hint");
    std::shared_ptr<Graphics> leaf = std::make_shared<Graphics>();
    // Null until the constructor makes both from the one drawing above.
    ShapePtr leafA, leafB;
    ContainerPtr pad = box("pad", 0, 0, 50, 50);
    ShapePtr padArea = shape("padArea");
    ContainerPtr sealed = box("sealed", 0, 0, 30, 30);
    ContainerPtr collapsed = std::make_shared<Container>();
    ContainerPtr chain = std::make_shared<Container>();
    ContainerPtr glass = box("glass", 0, 0, 400, 80);

    // The order of the addChild calls is part of the test: a later child lies above an earlier
    // one, so moving a call changes which object a pick should find where two overlap.
    World() {
        back->setMouseEnabled(false);  // taps on the background pass to the stage
        stage->addChild(back);

        // Collapsed to nothing, below everything else: its point is the same wherever the pointer
        // is, and it is hit wherever nothing lies above it.
        collapsed->setName("collapsed");
        collapsed->setPosition(7, 9);
        collapsed->setScale(0);
        collapsed->addChild(box("collapsedInside", -10, -10, 5, 5));
        stage->addChild(collapsed);

        group->setName("group");
        // Fraction, scale and turn together keep the group's edges off the pixel grid and off the
        // axes. A box taken around it on the stage is then larger than the drawing, with corners
        // that hold nothing.
        group->setPosition(50.25, 40);
        group->setScale(1.5);
        group->setRotation(30);
        stage->addChild(group);
        star->graphics().beginFill(0xFFCC00);
        star->graphics().setNonZeroFill(true);
        // The five points are joined in an order that makes the sides cross. The middle is wound
        // round twice, so the non-zero rule fills it, where the even-odd rule would leave a hole.
        star->graphics().drawPolygon({{0, -30}, {18, 24}, {-28, -10}, {28, -10}, {-18, 24}});
        group->addChild(star);
        // Only a stroke and no fill: the curve can be hit through its width of 6 alone, three
        // units to either side of the path.
        line->graphics().lineStyle(6, 0x000000);
        line->graphics().moveTo(40, 0);
        line->graphics().curveTo(60, 40, 90, 10);
        line->setPosition(0, 20);
        group->addChild(line);
        button->setPosition(100, 60);
        group->addChild(button);
        icon->graphics().beginFill(0xFFFFFF);
        icon->graphics().drawCircle(0, 0, 8);
        button->addChild(icon);
        picture->setName("picture");
        picture->setPosition(5, 40);
        group->addChild(picture);
        label->setName("label");
        label->setBoxSize(80, 20);
        label->setPosition(0, 70);
        group->addChild(label);

        mirrored->setPosition(330, 60);
        // Mirrored about its own x of 330, the box from 0 to 60 covers 270 to 330 on the stage,
        // and 60 to 100 downwards.
        mirrored->setScaleX(-1);
        stage->addChild(mirrored);
        window->graphics().beginFill(0);
        window->graphics().drawEllipse(290, 50, 40, 40);
        frame->setName("frame");
        frame->addChild(window);
        stage->addChild(frame);
        // The mask sits under another parent, so its place has to be worked out through the stage
        // and not through the masked object. It spans 290 to 330 across and 50 to 90 down, and
        // cuts off the left part and the bottom of the mirrored box.
        mirrored->setMask(window);

        hint->graphics().beginFill(0xFFFFFF);
        hint->graphics().drawRect(-60, -30, 20, 20);
        hint->setVisible(false);
        group->addChild(hint);

        // Two leaves of one drawing, as the library makes them.
        leaf->beginFill(0x00AA00);
        leaf->drawEllipse(0, 0, 24, 12);
        // Both shapes hold the same Graphics, so drawing through either one changes what both show
        // and where both can be hit. A later change relies on this by drawing through leafB alone.
        leafA = std::make_shared<Shape>(leaf);
        leafB = std::make_shared<Shape>(leaf);
        leafA->setName("leafA");
        leafB->setName("leafB");
        leafA->setPosition(240, 20);
        leafB->setPosition(270, 20);
        auto tree = std::make_shared<Container>();
        tree->setName("tree");
        tree->addChild(leafA);
        tree->addChild(leafB);
        stage->addChild(tree);

        pad->setPosition(20, 200);
        stage->addChild(pad);
        padArea->graphics().beginFill(0);
        padArea->graphics().drawRect(300, 200, 60, 60);
        stage->addChild(padArea);
        // The area lies far from the pad's own drawing, 300 to 360 across against 20 to 70, so an
        // answer taken from the wrong one of the two shows up.
        pad->setHitArea(padArea);
        padArea->setVisible(false);

        sealed->setPosition(120, 220);
        sealed->setMouseChildren(false);
        // This child reaches beyond its parent's drawing: in the parent's coordinates it ends at x
        // 50, the parent's own box at 30. The points between belong to the child's drawing alone,
        // although the child may not take the pointer itself.
        sealed->addChild(box("sealedInside", 20, 20, 30, 10));
        stage->addChild(sealed);

        // Five levels down, each one turned and grown a little.
        chain->setName("chain");
        chain->setPosition(200, 150);
        stage->addChild(chain);
        ContainerPtr at = chain;
        // The steps multiply: after five links the end is turned by 35 degrees and grown by 1.1 to
        // the fifth power, about 1.61. A matrix left stale at one level puts everything below it
        // in the wrong place.
        for (int i = 0; i < 5; ++i) {
            auto next = std::make_shared<Container>();
            next->setName("link" + std::to_string(i));
            next->setPosition(3.5, -1.25);
            next->setRotation(7);
            next->setScale(1.1);
            at->addChild(next);
            at = next;
        }
        at->addChild(box("chainEnd", 0, 0, 30, 20));

        // With both switches off the glass lets the pointer through, though it is the topmost
        // child and covers the stage from y 220 down to 300. One of the later changes turns the
        // first switch on.
        glass->setMouseEnabled(false);
        glass->setMouseChildren(false);
        glass->setY(220);
        stage->addChild(glass);
    }
};

// Random points, whole and half points, and the corners of every drawing as the stage sees them.
std::vector<Point> probes(World& w) {
    // The fixed seed gives the same random points at each call, so a failure can be repeated. The
    // ranges reach 20 units beyond the stage on each side.
    std::vector<Point> out;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(-20, 420), y(-20, 320);
    for (int i = 0; i < 1500; ++i) out.push_back({x(random), y(random)});
    // Steps of 6.5 down make the rows alternate between whole and half values: -2, 4.5, 11. The
    // columns stay on whole numbers, and all these values are exact in a double, so they can fall
    // right on an edge.
    for (double py = -2; py <= 302; py += 6.5)
        for (double px = -2; px <= 402; px += 4) out.push_back({px, py});
    // Taken from the tree as it is now, which is why the probes are gathered anew after each
    // change.
    brute::cornersOf(*w.stage, *w.stage, out);
    return out;
}

// Compares every probe in two ways: which object a pick returns, and whether four chosen
// containers are hit by shape. Nothing changes between the probes, so matrices kept from one point
// are used again for the next.
void expectSameAsTheSlowWay(World& w, const std::string& after) {
    int wrong = 0;
    for (const Point& p : probes(w)) {
        // The two answers are compared as pointers, so two objects with the same name would still
        // count as different.
        DisplayObject* fast = w.stage->targetAt(p.x, p.y);
        DisplayObject* slow = brute::targetAt(*w.stage, p);
        std::string differs;
        if (fast != slow) differs = "the pick finds " + nameOf(fast) + ", the slow way " + nameOf(slow);
        for (const DisplayObject* o : {w.group.get(), w.mirrored.get(), w.chain.get(), w.sealed.get()})
            if (o->hitTestPoint(p.x, p.y, true) != brute::hitTestPoint(*o, p))
                differs += " " + o->name() + " is hit";
        // The count goes up only for a point that differs, and just the first five of a change are
        // printed. One broken edge could otherwise fill the log with thousands of lines.
        if (!differs.empty() && ++wrong <= 5)
            ADD_FAILURE() << after << ": at " << p.x << ", " << p.y << ": " << differs;
    }
}

}  // namespace

// The changes add up: a single World goes through the list in order, and each entry starts from
// what the earlier ones left. The button is hidden, shown, redrawn and then moved into the chain,
// so the icon inside it is already deep in the chain when it becomes a mask. Reordering or
// removing an entry changes what the later ones test. The first entry changes nothing, but its
// picks leave matrices behind that the second must not trust.
TEST(Pick, AnswersAsTheSlowWayDoesThroughEveryChange) {
    World w;
    struct Change {
        const char* what;
        std::function<void(World&)> make;
    } changes[] = {
        {"nothing yet", [](World&) {}},
        {"a group moves", [](World& w) { w.group->setPosition(80.5, 60); }},
        {"a group turns", [](World& w) { w.group->setRotation(-45); }},
        {"a group is scaled", [](World& w) { w.group->setScaleY(0.75); }},
        {"a group takes a matrix",
         [](World& w) {
             // A quarter turn scaled by 1.2, given as a whole matrix instead of through position,
             // scale and rotation.
             w.group->setMatrix({0, 1.2, -1.2, 0, 150, 20});
         }},
        {"a group is sized", [](World& w) { w.group->setWidth(200); }},
        {"a child hides", [](World& w) { w.button->setVisible(false); }},
        {"it shows again", [](World& w) { w.button->setVisible(true); }},
        {"a hidden one shows", [](World& w) { w.hint->setVisible(true); }},
        {"a drawing is redrawn larger",
         [](World& w) {
             // The new rectangle reaches from -40 to 80 across where the old one ended at 20. A
             // box remembered from before would wrongly reject points in the added part.
             w.button->graphics().clear();
             w.button->graphics().beginFill(0x00FF00);
             w.button->graphics().drawRect(-40, -40, 120, 80);
         }},
        {"a shape is drawn on", [](World& w) { w.icon->graphics().drawRect(30, 30, 20, 20); }},
        {"a shared drawing is drawn on", [](World& w) { w.leafB->graphics().drawRect(0, 30, 40, 40); }},
        {"a text box grows", [](World& w) { w.label->setBoxSize(200, 60); }},
        {"a bitmap is swapped",
         [](World& w) { w.picture->setBitmapData(std::make_shared<BitmapData>(90, 70)); }},
        {"a child moves to another parent", [](World& w) { w.chain->addChild(w.button); }},
        {"a child is taken away", [](World& w) { w.group->removeChild(w.star); }},
        {"a deep link moves",
         [](World& w) {
             auto link = std::static_pointer_cast<Container>(w.chain->getChildByName("link0"));
             // Only this link's own x is set, yet the links below it and the box at the end all
             // move on the stage.
             link->getChildByName("link1")->setX(40);
         }},
        {"the mask goes", [](World& w) { w.mirrored->setMask(nullptr); }},
        {"another mask comes", [](World& w) { w.mirrored->setMask(w.icon); }},
        {"the hit area goes", [](World& w) { w.pad->setHitArea(nullptr); }},
        {"a hit area comes", [](World& w) { w.sealed->setHitArea(w.padArea); }},
        {"the collapsed one opens", [](World& w) { w.collapsed->setScale(2); }},
        {"children change places", [](World& w) { w.stage->swapChildren(w.group.get(), w.chain.get()); }},
        {"the glass takes the pointer", [](World& w) { w.glass->setMouseEnabled(true); }},
        {"the stage's own drawing",
         [](World& w) {
             w.stage->graphics().beginFill(0);
             w.stage->graphics().drawRect(0, 0, 10, 10);
         }},
    };
    for (const auto& c : changes) {
        // The change comes between two full rounds of picks, so whatever the round before has
        // stored is out of date here.
        c.make(w);
        expectSameAsTheSlowWay(w, c.what);
    }
}

// Walking the tree holds on to the children as they stood, whatever the walk changes.
TEST(Pick, WalkingTheTreeSeesTheChildrenAsTheyStoodWhenItStarted) {
    auto root = std::make_shared<Container>();
    auto a = box("a", 0, 0, 1, 1), b = box("b", 0, 0, 1, 1), inner = box("inner", 0, 0, 1, 1);
    root->addChild(a);
    root->addChild(b);
    b->addChild(inner);
    std::vector<std::string> seen;
    root->forEachDescendant([&](DisplayObject& o) {
        seen.push_back(o.name());
        if (&o == a.get()) {
            root->removeChild(b);                     // still visited, with its child
            root->addChild(box("late", 0, 0, 1, 1));  // not visited
            // The root has let go of b and this drops the test's own pointer, so only the walk
            // still keeps it alive. A walk holding plain pointers would go on to visit a destroyed
            // object.
            b.reset();
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "inner"}));
    // These are a and the late one: the removal and the addition both took effect at once, and
    // only the walk kept the older list.
    EXPECT_EQ(root->numChildren(), 2);
}
