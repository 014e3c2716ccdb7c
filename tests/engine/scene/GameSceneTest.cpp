/*
 * Checks how a scene finds walkable ground, moves its camera, orders the player among objects,
 * starts and ends its sounds, and writes and reads its saved records. The tests build art out of
 * plain rectangles and markers, hand it to a scene, drive that scene through resize, entry, exit
 * or movement events, and compare the outcome with numbers worked out from the art. A shared
 * helper holds the stage, the art, the player and the scene, and the scene is made last, after a
 * test has drawn its polygons. Entering a scene takes full effect only once the scene is on the
 * stage, so the order of these steps matters throughout.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../support/EngineFixtures.h"
#include "engine/character/MainCharacter.h"
#include "engine/rules/CustomEvent.h"
#include "engine/rules/Enumerations.h"
#include "engine/scene/GameScene.h"
#include "engine/scene/InteractiveItem.h"
#include "engine/util/Save.h"
#include "platform/display/Stage.h"
#include "platform/host/DebugOutput.h"

using namespace engine;
using fixtures::clip;
using fixtures::marker;
using platform::Container;
using platform::Point;

namespace {

// The result shares ownership with the clip passed in, and the cast does no check at run time.
std::shared_ptr<Container> asContainer(const platform::ClipPtr& c) {
    return std::static_pointer_cast<Container>(c);
}

// The player character: a clip 40 wide and 100 high standing on its origin.
std::shared_ptr<MainCharacter> player() {
    auto c = clip();
    c->graphics().beginFill(0);
    c->graphics().drawRect(-20, -100, 40, 100);
    c->graphics().endFill();
    return std::make_shared<MainCharacter>(c);
}

// The name serves as both names of the item, while its clip is called "clip_" plus that name. The
// table spans 100 to each side and 50 upwards, so at (400, 400) it covers x 300 to 500 and y 350
// to 400, enough to overlap a player standing at (400, 380).
std::shared_ptr<SceneItem> object(const std::shared_ptr<Container>& parent, const std::string& name, double x,
                                  double y, std::string category = "", bool visible = true) {
    auto c = fixtures::add(parent, clip(4), "clip_" + name, x, y);
    c->graphics().beginFill(0x884422);
    c->graphics().drawRect(-100, -50, 200, 50);  // a table standing on its origin
    c->graphics().endFill();
    return std::make_shared<SceneItem>(c, name, name, visible, std::move(category));
}

// The scene stays null until build(), which leaves a test room to draw polygons and add clips that
// the scene's constructor is to read. Everything that goes through the scene, show() included,
// needs build() first.
struct World {
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1024, 768);
    fixtures::SceneArt art;
    std::shared_ptr<MainCharacter> pc = player();
    std::shared_ptr<GameScene> scene;

    // The default art is twice as wide as the 1024 wide stage, so the camera has room to scroll.
    explicit World(double width = 2048, double height = 768) : art(width, height) {}
    // The last two numbers set the player's size by depth: standing at y, he is scaled by (y +
    // 500) / 800.
    void build() { scene = std::make_shared<GameScene>(SceneID::HARBOUR, pc, art.art, 500, 800); }
    // The resize comes first so that scale and camera have a stage size to work with. The entry is
    // asked for next and is completed when the scene is added to the stage, which puts the player
    // into the art.
    void show(const std::string& entrance = "") {
        scene->onResize(1, 0, 0, 1024, 1024, 768);
        scene->enterScene(entrance);
        stage->addChild(scene);
    }
    // Meaningful only while the player is a child of the art, that is, between show() and
    // exitScene().
    int pcIndex() const { return art.art->getChildIndex(pc.get()); }
    // The position is set before the event goes out, so whoever handles the event reads the new
    // one.
    void moveTo(double x, double y) {
        pc->setPosition(x, y);
        pc->dispatchEvent(CustomEvent(CustomEvent::ON_MOVE));
    }
};

}  // namespace

TEST(GameScene, ReadsPolygonsAndConnectorsByName) {
    World w;
    fixtures::rect(w.art.polyMap, "poly5", 0, 0, 10, 10);
    fixtures::marker(w.art.polyMap, "polyConnect_3_7", 40, 60);
    fixtures::marker(w.art.polyMap, "polyConnect_2_5", 1, 2);
    // The extra letter in front does not disqualify the name: this marker is the third connector
    // expected below, with the same two polygons as the second.
    fixtures::marker(w.art.polyMap, "xpolyConnect_2_5", 3, 4);
    w.build();
    ASSERT_EQ(w.scene->polyConnections.size(), 3u);
    const auto& c = w.scene->polyConnections;
    EXPECT_EQ(c[0].pos, Point(40, 60));
    EXPECT_EQ(c[0].poly1, "poly3");
    EXPECT_EQ(c[0].poly2, "poly7");
    EXPECT_EQ(c[2].poly1, "poly2");
    EXPECT_EQ(c[2].poly2, "poly5");
    EXPECT_FALSE(w.art.polyMap->visible());
    EXPECT_FALSE(w.art.bounds->visible());
    // The map was hidden just above, yet its polygons are still hit: ground is looked up whether
    // or not it is shown.
    EXPECT_EQ(w.scene->getPolyAtPoint(5, 5)->name(), "poly5");
}

// The triangle's slanted edge is x + y = 100. So (60, 10) lies in both shapes, (90, 90) only in
// the rectangle, and (40, 90) in neither, being past the slant and left of x = 50.
TEST(GameScene, PolygonsAreHitByTheirShapeAndTheFirstChildWins) {
    World w;
    fixtures::polygon(w.art.polyMap, "poly1", {{0, 0}, {100, 0}, {0, 100}});  // a triangle
    fixtures::rect(w.art.polyMap, "poly2", 50, 0, 100, 100);
    w.build();
    EXPECT_EQ(w.scene->getPolyAtPoint(10, 10)->name(), "poly1");
    EXPECT_EQ(w.scene->getPolyAtPoint(60, 10)->name(), "poly1");  // in both: the earlier child
    EXPECT_EQ(w.scene->getPolyAtPoint(90, 90)->name(), "poly2");  // poly1's box, but not its shape
    EXPECT_EQ(w.scene->getPolyAtPoint(40, 90), nullptr);
    // The scene's own transform does not change which ground a scene-art point is on.
    w.show();
    // If stage coordinates leaked into the test, halving and shifting the scene would change both
    // answers below.
    w.scene->setScale(0.5);
    w.scene->setX(-300);
    EXPECT_EQ(w.scene->getPolyAtPoint(40, 90), nullptr);
    EXPECT_EQ(w.scene->getPolyAtPoint(90, 90)->name(), "poly2");
}

// The search runs only along the row and the column of the starting point and lands on whole steps
// from it. Ground that begins at 100.5 is therefore first met at 101, and ground that ends at
// 150.5 is last met at 150.
TEST(GameScene, NearestGroundIsSearchedAlongACross) {
    // Edges lie on half units, so every probe is clearly inside or outside.
    World w(400, 400);
    fixtures::rect(w.art.polyMap, "poly1", 100.5, 100.5, 50, 50);  // x and y 101..150
    fixtures::rect(w.art.polyMap, "poly2", 199.5, 100.5, 50, 50);  // x 200..249
    fixtures::rect(w.art.polyMap, "poly3", 100.5, 300.5, 50, 50);  // y 301..350
    w.build();
    // From (175, 120) both polygons are 25 away, at 200 and 150, and right wins. From (120, 225)
    // it is 75 up to 150 against 76 down to 301, and one step lower the two distances swap. From x
    // = -500 the nearest ground is 601 away, beyond the 400 wide scene.
    struct Case {
        Point from;
        const char* poly;  // null: none
        Point found;
    } cases[] = {
        {{120, 120}, "poly1", {120, 120}},  // on the ground: itself
        {{80, 120}, "poly1", {101, 120}},   // left of it: the first point to the right
        {{175, 120}, "poly2", {200, 120}},  // as far from both: right beats left
        {{170, 120}, "poly1", {150, 120}},  // nearer to the left
        {{120, 225}, "poly1", {120, 150}},  // nearer up
        {{120, 226}, "poly3", {120, 301}},  // nearer down
        {{170, 200}, nullptr, {}},          // polygons only diagonally near
        {{-500, 120}, nullptr, {}},         // farther than the scene's width
    };
    for (const auto& c : cases) {
        auto g = w.scene->getNearestPolyWithPoint(c.from.x, c.from.y);
        if (!c.poly) {
            // Reported as no result at all rather than as a result with a null polygon.
            EXPECT_FALSE(g.has_value()) << c.from.x << "," << c.from.y;
            continue;
        }
        ASSERT_TRUE(g.has_value()) << c.from.x << "," << c.from.y;
        EXPECT_EQ(g->poly->name(), c.poly) << c.from.x << "," << c.from.y;
        EXPECT_EQ(g->point, c.found) << c.from.x << "," << c.from.y;
    }
}

TEST(GameScene, TiesAtEqualDistanceGoLeftBeforeDownBeforeUp) {
    struct Case {
        std::vector<const char*> polys;  // which of the four neighbours hold ground
        const char* wins;
    } cases[] = {
        {{"left", "down", "up"}, "left"},
        {{"down", "up"}, "down"},
        {{"up"}, "up"},
    };
    for (const auto& c : cases) {
        World w(400, 400);
        for (const char* where : c.polys) {
            std::string s = where;
            // Each square puts its nearest whole point exactly 20 from (200, 200): left at x 180,
            // down at y 220, up at y 180. With equal distances, only the order of directions can
            // decide.
            double x = s == "left" ? 170.5 : 195, y = s == "down" ? 219.5 : s == "up" ? 170.5 : 195;
            fixtures::rect(w.art.polyMap, where, x, y, 10, 10);
        }
        w.build();
        auto g = w.scene->getNearestPolyWithPoint(200, 200);
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(g->poly->name(), c.wins);
    }
}

// Ground drawn in other ways than as a plain filled outline: a line around it, a mask over it, a
// shape turned inside its polygon. Each is found where the hit test finds it.
TEST(GameScene, NearestGroundOfStrokedMaskedAndTurnedPolygons) {
    // The draw step runs before the scene is built. Every search starts at (80, 120) and meets the
    // ground to its right.
    struct Case {
        const char* what;
        std::function<void(fixtures::SceneArt& art)> draw;
        Point found;
    } cases[] = {
        {"a 10 wide line around x 100.5 to 150.5",
         [](fixtures::SceneArt& art) {
             auto p = fixtures::rect(art.polyMap, "poly1", 100.5, 100.5, 50, 50);
             // Half of the line lies outside the outline, so the ground begins at 100.5 - 5 = 95.5
             // and the first whole point is 96.
             p->graphics().lineStyle(10, 0);
             p->graphics().drawRect(100.5, 100.5, 50, 50);
         },
         {96, 120}},
        {"a mask that shows x from 120.5 on",
         [](fixtures::SceneArt& art) {
             auto p = fixtures::rect(art.polyMap, "poly1", 100.5, 100.5, 50, 50);
             // The mask is added to the art and not to the polygon map, so it does not count as a
             // polygon itself. It cuts the ground off left of 120.5, which makes 121 the first
             // point.
             p->setMask(fixtures::rect(asContainer(art.art), "mask", 120.5, 0, 100, 400));
         },
         {121, 120}},
        {"a square turned a quarter, x 99.5 to 149.5",
         [](fixtures::SceneArt& art) {
             auto p = fixtures::marker(art.polyMap, "poly1", 0, 0);
             auto square = fixtures::rect(p, "square", 0.5, 0.5, 50, 50);
             // A quarter turn about (150, 100) sends a point (x, y) of the square to (150 - y, 100
             // + x). Its y range of 0.5 to 50.5 becomes x 99.5 to 149.5, so the first whole point
             // is 100.
             square->setPosition(150, 100);
             square->setRotation(90);
         },
         {100, 120}},
    };
    for (const auto& c : cases) {
        World w(400, 400);
        c.draw(w.art);
        w.build();
        auto g = w.scene->getNearestPolyWithPoint(80, 120);
        ASSERT_TRUE(g.has_value()) << c.what;
        EXPECT_EQ(g->poly->name(), "poly1") << c.what;
        EXPECT_EQ(g->point, c.found) << c.what;
    }
}

// In each row the scale is the stage height divided by the height of the bounds: 768 / 1536 = 0.5.
// The last row gives 1536 / 768 = 2, so the scale factor of 2 is not applied a second time. The
// second argument becomes the scene's y.
TEST(GameScene, ResizeFitsTheSceneHeightToTheStage) {
    struct Case {
        double boundsHeight, scaleFactor, stageHeight, scale;
    } cases[] = {{768, 1, 768, 1}, {1536, 1, 768, 0.5}, {768, 2, 1536, 1}};
    for (const auto& c : cases) {
        World w(1024, c.boundsHeight);
        w.build();
        w.scene->onResize(c.scaleFactor, 12, 0, 1024, 1024 * c.scaleFactor, c.stageHeight);
        EXPECT_DOUBLE_EQ(w.scene->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(w.scene->scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(w.scene->y(), 12);
    }
}

TEST(GameScene, CameraCentresANarrowSceneAndFollowsThePlayerInAWideOne) {
    World narrow(800, 768);
    narrow.build();
    narrow.show();
    // Half of the space left over on the stage: (1024 - 800) / 2 = 112. It stays so even with the
    // player at the scene's edge.
    EXPECT_DOUBLE_EQ(narrow.scene->x(), 112);
    narrow.moveTo(790, 300);
    EXPECT_DOUBLE_EQ(narrow.scene->x(), 112);

    World w(2048, 768);
    w.build();
    w.show();
    // Each step starts from the camera position the step before left behind, so their order
    // matters. At 1900 the margin alone would ask for 724 - 1900 = -1176, but the scene ends at
    // 1024 - 2048 = -1024. At 1200 he would stand at 176 on the stage, so the scene moves to 300 -
    // 1200 = -900.
    struct Step {
        double pcX, sceneX;
    } steps[] = {
        {500, 0},       // at least 300 from both edges: stays
        {800, -76},     // nearer the right edge: exactly 300 from it
        {900, -176},    //
        {700, -176},    // back in the middle band: stays
        {1900, -1024},  // the scene's right end reaches the right edge
        {1200, -900},   // nearer the left edge: exactly 300 from it
        {100, 0},       // never shows anything left of the scene
    };
    for (const auto& s : steps) {
        w.moveTo(s.pcX, 300);
        EXPECT_DOUBLE_EQ(w.scene->x(), s.sceneX) << s.pcX;
        if (s.pcX == 800) {
            // Confirms the same margin through the real display transform, not just through the
            // scene's x.
            EXPECT_DOUBLE_EQ(w.pc->localToGlobal({0, 0}).x, 1024 - 300);
        }
    }
}

TEST(GameScene, PlayerIsDrawnBehindWhatStandsLowerAndInFrontOfWhatStandsHigher) {
    World w;
    auto art = asContainer(w.art.art);
    auto table = object(art, "Table", 400, 400);
    w.build();
    w.scene->initItem(table);
    w.pc->setPosition(400, 380);
    w.show();
    EXPECT_LT(w.pcIndex(), art->getChildIndex(table->itemClip.get()));  // his y is less: behind
    // Equal y counts as in front; the change happens at 400, not one unit past it.
    w.moveTo(400, 400);
    EXPECT_GT(w.pcIndex(), art->getChildIndex(table->itemClip.get()));  // his y reached it: in front
    w.moveTo(400, 390);
    EXPECT_LT(w.pcIndex(), art->getChildIndex(table->itemClip.get()));
    int before = w.pcIndex();
    w.moveTo(900, 380);  // not overlapping: no change
    EXPECT_EQ(w.pcIndex(), before);
    // His y is now below the table's 400, which would bring him in front if the two overlapped,
    // but he is far to its right.
    w.moveTo(900, 420);
    EXPECT_EQ(w.pcIndex(), before);
    // Reordering the player must not lift him or an object above the overlay, which stays the
    // topmost child.
    EXPECT_EQ(art->getChildAt(art->numChildren() - 1)->name(), "overlay");
}

TEST(GameScene, ExitsInvisibleHiddenAndNestedObjectsNeverChangeHisDepth) {
    // Nested puts the object's clip inside a holder, so it is not a sibling of the player and
    // their child indexes cannot be compared.
    enum Kind { Exit, Invisible, Hidden, Nested };
    for (Kind kind : {Exit, Invisible, Hidden, Nested}) {
        World w;
        auto art = asContainer(w.art.art);
        auto holder = fixtures::add(art, clip(), "holder");
        auto parent = kind == Nested ? asContainer(holder) : art;
        std::string category = kind == Exit        ? ItemCategory::EXIT
                               : kind == Invisible ? ItemCategory::INVISIBLE
                                                   : "";
        auto item = object(parent, "Thing", 400, 400, category, kind != Hidden);
        w.build();
        w.scene->initItem(item);
        w.pc->setPosition(400, 380);
        w.show();
        int start = w.pcIndex();
        // The walk crosses the object's y of 400 downwards and back up, which would swap him twice
        // with an ordinary object.
        w.moveTo(400, 390);
        w.moveTo(400, 410);
        w.moveTo(400, 390);
        EXPECT_EQ(w.pcIndex(), start) << kind;
    }
}

TEST(GameScene, TheFirstSortOrdersObjectsByTheirClipsStackingOrder) {
    World w;
    auto art = asContainer(w.art.art);
    auto front = object(art, "Front", 100, 100);
    auto back = object(art, "Back", 300, 100);
    auto door = object(art, "Door", 500, 100, ItemCategory::EXIT);
    // Moves the later clip to the bottom, so that stacking order differs from both creation order
    // and the order of registration below.
    art->setChildIndex(back->itemClip.get(), 0);
    w.build();
    w.scene->initItem(door);
    w.scene->initItem(front);
    w.scene->initItem(back);
    w.show();
    std::vector<std::string> order;
    for (const auto& item : w.scene->sceneItems) order.push_back(item->itemName);
    // Vandrosk comes from the scene itself, as the test registers no such item. Door precedes the
    // others although its clip is stacked above theirs, so the exit is not placed by stacking.
    // Back and Front follow their clips.
    EXPECT_EQ(order, (std::vector<std::string>{"Vandrosk", "Door", "Back", "Front"}));
}

TEST(GameScene, EntryPlacesThePlayerAtTheEntrance) {
    World w;
    auto art = asContainer(w.art.art);
    auto door = object(art, "Exit_Harbour_1", 700, 500, ItemCategory::EXIT);
    // The marker is placed within the door's clip, so the player should arrive at (700 + 20, 500 +
    // 10).
    marker(door->itemClip, "standingPoint", 20, 10);
    w.build();
    w.scene->initItem(door);
    w.pc->setPosition(5, 6);
    w.scene->enterScene("Exit_Harbour_1");
    EXPECT_EQ(w.pc->parent(), w.scene.get());  // the entry waits for the stage
    w.show("Exit_Harbour_1");
    EXPECT_EQ(w.pc->parent(), art.get());
    EXPECT_EQ(Point(w.pc->x(), w.pc->y()), Point(720, 510));
    EXPECT_EQ(w.pc->currentGameScene, w.scene.get());
    // Uses the y he arrived at: (510 + 500) / 800 = 1.2625. The scaling therefore has to follow
    // the placement.
    EXPECT_DOUBLE_EQ(w.pc->itemClip->scaleX(), (510.0 + 500) / 800);
    EXPECT_EQ(art->getChildAt(art->numChildren() - 1)->name(), "overlay");

    w.scene->exitScene();
    EXPECT_EQ(w.pc->parent(), nullptr);
    w.pc->setPosition(1, 2);
    w.scene->enterScene("Nobody");
    // An entrance that no object bears leaves him where he was.
    EXPECT_EQ(Point(w.pc->x(), w.pc->y()), Point(1, 2));

    // After leaving, his moves no longer move this scene's camera.
    w.scene->exitScene();
    double x = w.scene->x();
    w.moveTo(1900, 300);
    EXPECT_EQ(w.scene->x(), x);
}

TEST(GameScene, HintsShowAndPlayTheShimmerOfInteractiveVisibleTargetsOnly) {
    World w;
    auto art = asContainer(w.art.art);
    // Reads the scene through a reference to the world, so it may be called only after build(). It
    // returns the shimmer alone; the item is handed to the scene.
    auto shimmering = [&](const std::string& name, const std::string& category, bool interactive) {
        auto c = fixtures::add(art, clip(), "clip_" + name);
        auto shimmer = fixtures::add(asContainer(c), clip(8), "shimmer");
        // Hidden and stopped beforehand, so that showing and playing later can only come from
        // setHints().
        shimmer->setVisible(false);
        shimmer->stop();
        std::shared_ptr<SceneItem> item;
        if (interactive) {
            item = std::make_shared<InteractiveItem>(c, name, name, std::vector<InteractionResult>{}, nullptr,
                                                     true, true, category);
        } else {
            item = std::make_shared<SceneItem>(c, name, name, true, category);
        }
        w.scene->initItem(item);
        return shimmer;
    };
    w.build();
    auto chest = shimmering("Chest", "", true);
    auto water = shimmering("Water", ItemCategory::INVISIBLE, true);
    auto decor = shimmering("Decor", "", false);
    w.scene->setHints(true);
    EXPECT_TRUE(chest->visible());
    EXPECT_TRUE(chest->isPlaying());
    EXPECT_FALSE(water->visible());
    EXPECT_FALSE(decor->visible());
    w.scene->setHints(false);
    EXPECT_FALSE(chest->visible());
    EXPECT_FALSE(chest->isPlaying());
}

TEST(GameScene, SavedRecordOfEachObject) {
    World w;
    auto art = asContainer(w.art.art);
    auto boat = object(art, "Boat", 100, 100);
    // The saved value is what follows "standingPoint" in the marker's name: "2" here, and an empty
    // string for a plain marker or for none.
    marker(boat->itemClip, "standingPoint2", 0, 0);
    auto rock = object(art, "Rock", 200, 100);
    auto shelf = fixtures::add(art, clip(), "shelf");
    marker(shelf, "standingPoint", 0, 0);
    auto bookClip = fixtures::add(art, clip(3), "book");
    // The last argument lends the book another clip's marker, since its own clip has none.
    auto book = std::make_shared<SceneItem>(bookClip, "Book", "Book", false, "", "talking", "idle", shelf);
    w.build();
    for (auto& item : {boat, rock, book}) w.scene->initItem(item);
    boat->updateStandingPoint();
    boat->state = "Sailed";
    boat->itemClip->gotoAndStop(3);
    boat->incrementCounter("trips", 2);
    boat->updateIdleState("idleWet");

    nlohmann::json scenes;
    w.scene->saveSceneTo(scenes);
    ASSERT_TRUE(scenes.is_array());
    // The list is indexed by scene id, so ids below this scene's take up places too, and the
    // unsaved first one is null.
    ASSERT_EQ(scenes.size(), 5u);
    EXPECT_TRUE(scenes[0].is_null());
    const auto& map = scenes[SceneID::HARBOUR];
    EXPECT_EQ(map["Boat"]["standingPoint"], "2");
    EXPECT_EQ(map["Rock"]["standingPoint"], "");
    EXPECT_EQ(map["Book"]["standingPoint"], "");  // a lent plain standingPoint
    EXPECT_EQ(map["Boat"]["state"], "Sailed");
    EXPECT_EQ(map["Boat"]["frame"], 3);
    EXPECT_EQ(map["Boat"]["visible"], true);
    EXPECT_EQ(map["Book"]["visible"], false);
    EXPECT_EQ(map["Boat"]["idleState"], "idleWet");
    // Nothing in this test sets it; this is the value an item has from the start.
    EXPECT_EQ(map["Boat"]["talkState"], "talking");
    EXPECT_EQ(map["Boat"]["counters"]["trips"], 2);
    EXPECT_TRUE(map.contains("Vandrosk"));
}

TEST(GameScene, LoadingRestoresEachObjectAndLeavesTheRestAsBuilt) {
    World w;
    auto art = asContainer(w.art.art);
    auto boat = object(art, "Boat", 100, 100);
    auto sp2 = marker(boat->itemClip, "standingPoint2", 30, 0);
    auto rock = object(art, "Rock", 200, 100);
    auto gemClip = fixtures::add(art, clip(4), "gem");
    auto gemMarker = marker(gemClip, "standingPoint", 0, 0);
    auto gem = std::make_shared<SceneItem>(gemClip, "Gem", "Gem", false, "");
    auto character = fixtures::add(art, clip(4), "char");
    // The inner clip makes this a character built of parts, for which the saved frame 3 is to be
    // ignored.
    auto parts = fixtures::add(asContainer(character), clip(3, {{"idle", 1}}), "parts");
    auto red = std::make_shared<SceneItem>(character, "Red", "Red", true, ItemCategory::CHARACTER);
    w.build();
    for (auto& item : {boat, rock, gem, red}) w.scene->initItem(item);
    rock->counters["kept"] = 1;

    nlohmann::json scenes = nlohmann::json::array();
    // Assigning past the end of a JSON array fills the gap before it with nulls, so only this
    // scene has a record.
    scenes[SceneID::HARBOUR] = {
        {"Boat",
         {{"visible", false},
          {"state", "Sailed"},
          {"frame", 3},
          {"idleState", "i"},
          {"talkState", "t"},
          {"standingPoint", "2"},
          {"counters", {{"trips", 2}}}}},
        {"Gem", {{"visible", true}, {"frame", 2}, {"standingPoint", ""}}},
        {"Red", {{"frame", 3}}},
        {"Rock", {{"state", 7}, {"frame", "x"}, {"standingPoint", "two"}, {"counters", "none"}}},  // damaged
    };
    // Records may lack keys, as Red's does. Rock's record has a number as state, text as frame and
    // counters, and a standing point that no marker carries; each is skipped on its own without
    // stopping the load.
    w.scene->loadSceneFrom(scenes);
    EXPECT_FALSE(boat->itemClip->visible());
    EXPECT_EQ(boat->state, "Sailed");
    EXPECT_EQ(boat->itemClip->currentFrame(), 3);
    EXPECT_EQ(boat->idleState, "i");
    EXPECT_EQ(boat->talkState, "t");
    EXPECT_EQ(boat->updatedStandingPoint, sp2);
    EXPECT_EQ(boat->counters, (std::map<std::string, std::int32_t>{{"trips", 2}}));
    // Hidden at start, saved visible: initialised, so its markers hide.
    EXPECT_TRUE(gem->initialised);
    EXPECT_TRUE(gemClip->visible());
    EXPECT_FALSE(gemMarker->visible());
    EXPECT_EQ(gem->updatedStandingPoint, nullptr);
    EXPECT_EQ(gemClip->currentFrame(), 2);
    // A clip with parts keeps its frame.
    EXPECT_EQ(character->currentFrame(), 1);
    // What does not fit is left as built.
    EXPECT_EQ(rock->state, "Normal");
    EXPECT_EQ(rock->itemClip->currentFrame(), 1);
    EXPECT_EQ(rock->updatedStandingPoint, nullptr);
    EXPECT_EQ(rock->counters["kept"], 1);

    // No record for this scene at all, or no list: nothing changes.
    w.scene->loadSceneFrom(nlohmann::json::array({nullptr}));
    // The first list is too short to reach this scene's id, and the second value is a string, not
    // a list.
    w.scene->loadSceneFrom(nlohmann::json("not a list"));
    EXPECT_EQ(boat->state, "Sailed");
}

// A saved counter is loaded only within the range the game's counting can reach; one beyond it
// (up to the 32-bit edge, where the next step of the rules would overflow) is left out, and the
// rule then starts it afresh.
TEST(GameScene, SavedCountersOutOfRangeAreLeftOut) {
    World w;
    auto boat = object(asContainer(w.art.art), "Boat", 100, 100);
    w.build();
    w.scene->initItem(boat);
    const std::int64_t limit = SceneItem::COUNTER_LIMIT;
    struct Case {
        nlohmann::json saved;
        std::int32_t afterAddingOne;  // 1: the saved value was left out
    };
    // The limit itself still loads, in both directions, and one beyond it does not. The largest
    // unsigned value would turn into -1 if it were read as signed and give 0 after the step, and
    // 2.5 cut down to 2 would give 3, so the expected 1 tells these mistakes apart.
    const Case cases[] = {
        {5, 6},
        {limit, std::int32_t(limit + 1)},
        {-limit, std::int32_t(-limit + 1)},
        {limit + 1, 1},
        {2147483647, 1},
        {-2147483647 - 1, 1},
        {nlohmann::json(std::uint64_t(18446744073709551615ull)), 1},
        {std::int64_t(1) << 40, 1},
        {2.5, 1},
    };
    // The same boat serves for all cases. A left-out value still gives 1 after a case that left
    // another number behind, so loading drops the old counters instead of adding to them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.dump());
        nlohmann::json scenes = nlohmann::json::array();
        scenes[SceneID::HARBOUR] = {{"Boat", {{"counters", {{"victory", c.saved}, {"kept", 2}}}}}};
        w.scene->loadSceneFrom(scenes);
        boat->incrementCounter("victory", 1);
        EXPECT_EQ(boat->counters["victory"], c.afterAddingOne);
        // One bad counter does not take its neighbour in the same record with it.
        EXPECT_EQ(boat->counters["kept"], 2);
    }
}

TEST(GameScene, SaveAndLoadGoThroughTheStore) {
    // Declared before the world, so it is destroyed after it.
    fixtures::MemoryStore store;
    World w;
    auto art = asContainer(w.art.art);
    auto boat = object(art, "Boat", 100, 100);
    w.build();
    w.scene->initItem(boat);
    boat->state = "Sailed";
    w.scene->saveScene();
    EXPECT_EQ(Save::data()["scenes"][SceneID::HARBOUR]["Boat"]["state"], "Sailed");
    // Changed after saving, so the old value can return only by way of the store.
    boat->state = "Sunk";
    w.scene->loadScene();
    EXPECT_EQ(boat->state, "Sailed");
}

TEST(GameScene, EntryStartsTheLoopsAndExitPausesThem) {
    fixtures::MemoryStore store;
    fixtures::Sounds sounds({"Ocean_Loop", "Seagulls_Loop"});
    World w;
    // Made directly instead of through build(), which passes no list of loops.
    w.scene = std::make_shared<GameScene>(
        SceneID::HARBOUR, w.pc, w.art.art, 500, 800,
        std::vector<SoundInfo>{SoundInfo("Ocean_Loop", 0.2), SoundInfo("Seagulls_Loop", 0.2)});
    w.show();
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"Ocean_Loop@0.20", "Seagulls_Loop@0.20"}));
    for (const auto& c : sounds.out->callsOf("play")) EXPECT_EQ(c.plays, 0);  // without end
    // This call comes with no exit in between; the loops start afresh only after exitScene() has
    // stopped them.
    w.scene->enterScene("");  // entering again does not restart a playing loop
    EXPECT_EQ(sounds.played().size(), 2u);
    w.scene->exitScene();
    EXPECT_FALSE(sounds.manager.isPlaying("Ocean_Loop"));
    EXPECT_FALSE(sounds.manager.isPlaying("Seagulls_Loop"));
    w.scene->enterScene("");
    EXPECT_TRUE(sounds.manager.isPlaying("Ocean_Loop"));
}

TEST(GameScene, ArtWithoutTheWalkableAreaIsReportedAndTolerated) {
    // Has to exist before the scene does, because the missing parts are reported while the scene
    // is being constructed.
    platform::DebugCapture debug;
    auto stage = std::make_shared<platform::Stage>(1024, 768);
    auto pc = player();
    auto scene = std::make_shared<GameScene>(SceneID::ISLAND, pc, clip(1, {}, "Scene_Bare"), 100, 500);
    EXPECT_TRUE(debug.contains("polyMap"));
    EXPECT_TRUE(debug.contains("boundsClip"));
    EXPECT_TRUE(debug.contains("overlay"));
    // Resize and entry must get through without bounds to measure, and with an entrance that
    // nothing in the art bears.
    scene->onResize(1, 0, 0, 1024, 1024, 768);
    scene->enterScene("Anyone");
    stage->addChild(scene);
    // The entry is carried through to its end in spite of the missing parts, and the ground
    // searches then answer with nothing.
    EXPECT_EQ(pc->currentGameScene, scene.get());
    EXPECT_FALSE(scene->getNearestPolyWithPoint(10, 10).has_value());
    EXPECT_EQ(scene->getCurrentPoly(), nullptr);
    EXPECT_TRUE(scene->polyConnections.empty());
}
