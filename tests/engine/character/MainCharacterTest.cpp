#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../support/GameFixtures.h"
#include "engine/character/MainCharacter.h"
#include "engine/rules/CustomEvent.h"

using namespace engine;
using fixtures::Game;
using fixtures::Heard;
using fixtures::SceneArt;
using platform::Point;

namespace {

// The harbour's perspective pair: at y = 300 he has scale 1 and walks 300 units a second.
constexpr double LOW = 500, HIGH = 800;

// One wide walkable strip, y 200 to 400.
struct Strip {
    Game game;
    SceneArt art{2048, 768};
    std::shared_ptr<GameScene> scene;
    Heard heard;
    std::vector<Point> moves;

    Strip() { fixtures::rect(art.polyMap, "poly1", 0.5, 200.5, 2000, 200); }
    void build(double x = 100, double y = 300) {
        scene = game.scene(SceneID::HARBOUR, art, LOW, HIGH);
        game.enter(scene, x, y);
        heard.listen(*game.stage);
        game.pc->on(CustomEvent::ON_MOVE,
                    [this](platform::Event&) { moves.emplace_back(game.pc->x(), game.pc->y()); });
    }
    MainCharacter& pc() { return *game.pc; }
    std::string label() const { return game.pc->itemClip->currentLabel(); }
};

}  // namespace

TEST(MainCharacter, WalksStraightAtHisSpeedWithinOnePolygon) {
    Strip w;
    w.build(100, 300);
    w.pc().moveTowards(700, 300);
    EXPECT_EQ(w.label(), "walk");
    // 600 units at 300 units a second: 2 s, 60 frames.
    w.game.frames.run(30);
    EXPECT_NEAR(w.pc().x(), 400, 1e-6);
    EXPECT_TRUE(w.heard.events.empty());
    w.game.frames.run(30);
    EXPECT_EQ(w.pc().x(), 700);
    EXPECT_EQ(w.pc().y(), 300);
    EXPECT_EQ(w.moves.size(), 60u);
    EXPECT_EQ(w.heard.events, std::vector<std::string>{"ActionEnd"});
    EXPECT_EQ(w.label(), "idle");
    EXPECT_DOUBLE_EQ(w.pc().itemClip->scaleY(), 1);
}

TEST(MainCharacter, CrossesPolygonsThroughTheConnectorsInOrder) {
    Strip w;
    // Three strips in a chain, joined at (500, 250) and (500, 650).
    SceneArt& a = w.art;
    a.polyMap->removeChildren();
    fixtures::rect(a.polyMap, "poly1", 0.5, 200.5, 500, 100);    // the top strip
    fixtures::rect(a.polyMap, "poly2", 450.5, 300.5, 100, 300);  // a corridor down
    fixtures::rect(a.polyMap, "poly3", 0.5, 600.5, 500, 100);    // the bottom strip
    fixtures::marker(a.polyMap, "polyConnect_2_3", 500, 650);
    fixtures::marker(a.polyMap, "polyConnect_1_2", 500, 250);
    w.build(100, 250);
    w.pc().moveTowards(100, 650);
    // The first connector is being walked to; the second and the goal wait.
    EXPECT_EQ(w.pc().path(), (std::deque<Point>{{500, 650}, {100, 650}}));
    w.game.frames.run(600);
    EXPECT_EQ(w.pc().x(), 100);
    EXPECT_EQ(w.pc().y(), 650);
    // Segment ends are exact: both connectors were stood on, in the order of travel.
    auto at = [&](Point p) { return std::find(w.moves.begin(), w.moves.end(), p) - w.moves.begin(); };
    EXPECT_LT(at({500, 250}), at({500, 650}));
    EXPECT_LT(at({500, 650}), static_cast<long>(w.moves.size()));
    EXPECT_EQ(w.heard.events, std::vector<std::string>{"ActionEnd"});
}

TEST(MainCharacter, ArrivalIsIdleThenActionEndThenTheReaction) {
    struct Case {
        const char* what;
        bool drop;
        bool toObject;
        Point from;  // he stands on the object's walk-to point (300, 300) when from is that point
        std::vector<std::string> heard;
    } cases[] = {
        {"tap walk to an object", false, true, {100, 300}, {"ActionEnd", "HandleInteraction:Crate"}},
        {"drop walk", true, true, {100, 300}, {"ActionEnd", "HandleInteraction:Crate"}},
        {"tap walk to open ground", false, false, {100, 300}, {"ActionEnd"}},
        {"a walk to where he stands", false, true, {300, 300}, {"ActionEnd", "HandleInteraction:Crate"}},
        {"a drop walk to where he stands", true, true, {300, 300}, {"ActionEnd", "HandleInteraction:Crate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Strip w;
        auto crate = fixtures::interactive(w.art.art, "Crate", 300, 300);
        w.build(c.from.x, c.from.y);
        w.scene->initItem(crate);
        std::string labelAtEnd;
        w.game.stage->on(CustomEvent::ACTION_END, [&](platform::Event&) { labelAtEnd = w.label(); });
        ConditionalResultsList dropResults = {ConditionalInteractionResults({InteractionResult("SetState")})};
        w.pc().performingAction = c.drop;
        w.pc().moveTowards(300, 300, c.toObject ? crate : nullptr, c.drop ? dropResults : nullptr);
        w.game.frames.run(60);
        EXPECT_EQ(w.heard.events, c.heard);
        EXPECT_EQ(labelAtEnd, "idle");
        EXPECT_FALSE(w.pc().performingAction);
        if (c.heard.size() == 2) {
            // A drop hands over its own results; a tap lets the object send its list.
            const auto& results = w.heard.payloads[1]->results;
            EXPECT_TRUE(results.sameListAs(c.drop ? dropResults : crate->conditionalInteractionResults));
        }
    }
}

TEST(MainCharacter, FacesTheWayHeWalksAndTurnsTowardTheTargetOnArrival) {
    struct Case {
        const char* what;
        Point to;
        double targetX;  // NAN: no target
        bool mirroredWhileWalking;
        bool mirroredAtEnd;
    } cases[] = {
        {"left", {100, 300}, NAN, true, true},
        {"right", {900, 300}, NAN, false, false},
        {"straight down", {500, 380}, NAN, false, false},
        {"straight up", {500, 220}, NAN, false, false},
        {"left, then toward a target to his right", {300, 300}, 350, true, false},
        {"right, then toward a target to his left", {700, 300}, 650, false, true},
        {"to a target straight above", {500, 250}, 500, false, false},
        // Off the ground: he walks to the nearest ground point and turns toward the target.
        {"toward a target beyond the ground", {1200, 100}, 1000, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Strip w;
        std::shared_ptr<InteractiveItem> target;
        if (!std::isnan(c.targetX)) target = fixtures::interactive(w.art.art, "Target", c.targetX, 150);
        w.build(500, 300);
        if (target) w.scene->initItem(target);
        w.pc().moveTowards(c.to.x, c.to.y, target);
        w.game.frames.run(3);
        EXPECT_EQ(w.pc().isMirrored(), c.mirroredWhileWalking);
        w.game.frames.run(200);
        EXPECT_EQ(w.pc().isWalking(), false);
        EXPECT_EQ(w.pc().isMirrored(), c.mirroredAtEnd);
        if (c.to.y == 100) {
            EXPECT_EQ(w.pc().y(), 201);  // the cross search found the strip below
        }
    }
}

TEST(MainCharacter, StepSoundsOnEveryFifthUpdateOfEachSegment) {
    Strip w;
    // Two segments of 120 units, 12 updates each at 300 units a second.
    w.art.polyMap->removeChildren();
    fixtures::rect(w.art.polyMap, "poly1", 0.5, 200.5, 220, 200);
    fixtures::rect(w.art.polyMap, "poly2", 220.5, 200.5, 800, 200);
    fixtures::marker(w.art.polyMap, "polyConnect_1_2", 220, 300);
    w.build(100, 300);
    w.pc().moveTowards(340, 300);
    std::vector<int> soundsAfterFrame;
    for (int f = 1; f <= 24; ++f) {
        w.game.frames.run(1);
        soundsAfterFrame.push_back(w.game.stepSounds());
    }
    // Updates 5 and 10 of the first segment, then 5 and 10 of the second (frames 17 and 22).
    std::vector<int> expected = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4};
    EXPECT_EQ(soundsAfterFrame, expected);
    EXPECT_EQ(w.pc().x(), 340);
    for (const auto& p : w.game.sounds.played()) EXPECT_NE(p.find("@0.30"), std::string::npos) << p;
}

TEST(MainCharacter, ADropWalkTakesOverFromATapWalkWhereHeStands) {
    Strip w;
    w.art.polyMap->removeChildren();
    fixtures::rect(w.art.polyMap, "poly1", 0.5, 200.5, 500, 100);
    fixtures::rect(w.art.polyMap, "poly2", 450.5, 300.5, 100, 300);
    fixtures::marker(w.art.polyMap, "polyConnect_1_2", 500, 250);
    auto crate = fixtures::interactive(w.art.art, "Crate", 200, 250);
    w.build(100, 250);
    w.scene->initItem(crate);
    w.pc().moveTowards(500, 550);  // a tap walk, the connector still ahead
    w.game.frames.run(15);
    Point there(w.pc().x(), w.pc().y());
    ASSERT_GT(there.x, 100);
    ASSERT_LT(there.x, 500);

    w.pc().performingAction = true;
    w.pc().moveTowards(200, 250, crate, {ConditionalInteractionResults({InteractionResult("SetState")})});
    w.moves.clear();
    w.game.frames.run(120);
    EXPECT_EQ(w.pc().x(), 200);
    for (const auto& p : w.moves) EXPECT_LE(p.x, there.x);  // back from where he stood, never on
    EXPECT_EQ(w.heard.events, (std::vector<std::string>{"ActionEnd", "HandleInteraction:Crate"}));
    EXPECT_FALSE(w.pc().performingAction);
}

TEST(MainCharacter, AWalkThatCannotStart) {
    // The target lies beyond the scene's width from any ground.
    {
        SCOPED_TRACE("a drop walk arrives at once where he stands");
        Strip w;
        auto crate = fixtures::interactive(w.art.art, "Crate", 5000, 5000);
        w.build(100, 300);
        w.scene->initItem(crate);
        w.pc().performingAction = true;
        w.pc().moveTowards(5000, 5000, crate, ConditionalResultsList::empty());
        EXPECT_EQ(w.heard.events, (std::vector<std::string>{"ActionEnd", "HandleInteraction:Crate"}));
        EXPECT_FALSE(w.pc().performingAction);
        EXPECT_EQ(w.pc().x(), 100);
        EXPECT_EQ(w.label(), "idle");
    }
    {
        SCOPED_TRACE("a tap walk lets the running segment end and react to the new target");
        Strip w;
        auto crate = fixtures::interactive(w.art.art, "Crate", 5000, 5000);
        w.build(100, 300);
        w.scene->initItem(crate);
        w.pc().moveTowards(400, 300);
        w.game.frames.run(10);
        w.pc().moveTowards(5000, 5000, crate);
        EXPECT_TRUE(w.heard.events.empty());
        w.game.frames.run(60);
        EXPECT_EQ(w.pc().x(), 400);
        EXPECT_EQ(w.heard.events, (std::vector<std::string>{"ActionEnd", "HandleInteraction:Crate"}));
    }
    {
        SCOPED_TRACE("a speed that would round to 0 still ends the walk");
        Strip w;
        w.scene = w.game.scene(SceneID::HARBOUR, w.art, 0, 1e6);
        w.game.enter(w.scene, 100, 300);
        w.heard.listen(*w.game.stage);
        w.pc().moveTowards(102, 300);
        w.game.frames.run(61);  // at least 1 unit a second
        EXPECT_EQ(w.pc().x(), 102);
        EXPECT_EQ(w.heard.events, std::vector<std::string>{"ActionEnd"});
    }
}

TEST(MainCharacter, SpecialAnimationResultsFireOnceAtTheirLabel) {
    struct Case {
        const char* label;
        int firesOnFrame;  // of his parts
    } cases[] = {{"hitPoint", 8}, {"neverThere", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Strip w;
        w.build();
        std::vector<int> partsFrames;
        w.game.stage->on(CustomEvent::HANDLE_INTERACTION, [&](platform::Event&) {
            partsFrames.push_back(SceneItem::partsOf(*w.pc().itemClip)->currentFrame());
        });
        ConditionalResultsList results = {ConditionalInteractionResults({InteractionResult("SetState")})};
        w.pc().doSpecialAnim(MainCharacterAnimation("throw", c.label, results));
        EXPECT_EQ(w.label(), "throw");
        w.game.frames.run(11);
        EXPECT_EQ(w.label(), "throw");
        w.game.frames.run(1);  // his character clip stands on its 12th and last frame
        EXPECT_EQ(w.label(), "idle");
        w.game.frames.run(30);
        EXPECT_EQ(partsFrames, std::vector<int>{c.firesOnFrame});
        ASSERT_EQ(w.heard.events, std::vector<std::string>{"HandleInteraction:Vandrosk"});
        EXPECT_TRUE(w.heard.payloads[0]->results.sameListAs(results));
    }
}

TEST(MainCharacter, TheEyepatchShowsInEveryStateOnceGiven) {
    Strip w;
    w.build();
    auto patch = [&] { return SceneItem::partsOf(*w.pc().itemClip)->getChildByName("eyepatch")->visible(); };
    for (const char* state : {"idle", "walk", "throw"}) {
        w.pc().setState(state);
        EXPECT_FALSE(patch()) << state;
    }
    w.pc().givePatch();
    EXPECT_TRUE(patch());
    for (const char* state : {"walk", "throw", "idle"}) {
        w.pc().setState(state);
        EXPECT_TRUE(patch()) << state;
    }
    w.pc().moveTowards(400, 300);
    w.game.frames.run(2);
    EXPECT_TRUE(patch());
}

// Input stays free during a special animation, so a tap can start a walk in the middle of it: he
// walks at once (the animation's wait for its last frame ends), and its results still come, once.
TEST(MainCharacter, AWalkStartedDuringASpecialAnimation) {
    Strip w;
    w.build(100, 300);
    ConditionalResultsList results = {ConditionalInteractionResults({InteractionResult("SetState")})};
    w.pc().doSpecialAnim(MainCharacterAnimation("throw", "hitPoint", results));
    w.game.frames.run(3);
    w.pc().moveTowards(400, 300);
    for (int i = 0; i < 29; ++i) {
        w.game.frames.run(1);
        EXPECT_EQ(w.label(), "walk") << "frame " << i;
    }
    w.game.frames.run(60);
    EXPECT_EQ(w.pc().x(), 400);
    EXPECT_EQ(w.label(), "idle");
    EXPECT_EQ(std::count(w.heard.events.begin(), w.heard.events.end(), "HandleInteraction:Vandrosk"), 1);
    EXPECT_EQ(std::count(w.heard.events.begin(), w.heard.events.end(), "ActionEnd"), 1);
}

// A segment's speed takes the mean of his scale now and his scale at its end, and drops the
// fraction: in the captain's quarters (pair 20 and 300) he has scale 0.4 at y 100.
TEST(MainCharacter, ASegmentsSpeedMixesBothEndsScalesAndDropsTheFraction) {
    const struct {
        double toY;
        double speed;
    } cases[] = {
        {101, 120},  // 300 x (0.4 + 0.40333...) / 2 = 120.5
        {105, 122},  // 300 x (0.4 + 0.41666...) / 2 = 122.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toY);
        Game game;
        SceneArt art{2048, 768};
        fixtures::rect(art.polyMap, "poly1", 0.5, 50.5, 2000, 200);
        auto scene = game.scene(SceneID::CAPTAINS_QUARTERS, art, 20, 300);
        game.enter(scene, 100, 100);
        ASSERT_DOUBLE_EQ(game.pc->itemClip->scaleY(), 0.4);
        game.pc->moveTowards(1100, c.toY);
        game.frames.run(30);  // one second
        EXPECT_NEAR(game.pc->x(), 100 + c.speed * 1000 / std::hypot(1000, c.toY - 100), 1e-6);
    }
}
