#include <gtest/gtest.h>

#include "../support/GameFixtures.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using fixtures::Game;
using fixtures::Heard;
using fixtures::SceneArt;
using platform::Point;

namespace {

// A scene object whose walk-to point is its clip's origin.
std::shared_ptr<SceneItem> place(const SceneArt& art, const std::string& name, double x, double y) {
    auto c =
        fixtures::add(std::static_pointer_cast<platform::Container>(art.art), fixtures::clip(), name, x, y);
    return std::make_shared<SceneItem>(c, name, name, true, ItemCategory::EXIT);
}

// Two scenes as a game builds them: the captain's quarters (slot 1) and the harbour (slot 4), each
// with a way in, under a scene manager that is the driver's child, and a stand-in for the bar.
struct Voyage {
    Game game;
    std::shared_ptr<platform::Container> driver = std::make_shared<platform::Container>();
    SceneArt cabinArt{1024, 768}, harbourArt{4096, 768};
    std::shared_ptr<GameScene> cabin, harbour;
    std::shared_ptr<platform::Container> bar = std::make_shared<platform::Container>();
    std::shared_ptr<SceneManager> manager;
    Heard heard;

    Voyage() {
        fixtures::rect(cabinArt.polyMap, "poly1", 0.5, 200.5, 1000, 400);
        fixtures::rect(harbourArt.polyMap, "poly1", 0.5, 200.5, 2000, 400);
        cabin = game.scene(SceneID::CAPTAINS_QUARTERS, cabinArt, 20, 300);
        harbour = game.scene(SceneID::HARBOUR, harbourArt, 500, 800);
        cabin->initItem(place(cabinArt, "CabinDoor", 300, 400));
        cabin->initItem(place(cabinArt, "Hatch", 700, 250));
        harbour->initItem(place(harbourArt, "Gangway", 1500, 350));
        harbour->initItem(place(harbourArt, "Hatch", 100, 300));  // a second object of that name
        manager = std::make_shared<SceneManager>(game.gameScreen, game.pc);
        std::vector<GameScenePtr> table(SceneID::TOTAL_SCENES + 1);
        table[SceneID::CAPTAINS_QUARTERS] = cabin;
        table[SceneID::HARBOUR] = harbour;
        manager->addScenes(table);
        manager->addInventory(bar);
        game.stage->addChild(driver);
        driver->addChild(manager);
        heard.listen(*driver);
    }
    Point pcAt() const { return {game.pc->x(), game.pc->y()}; }
    bool barOnTop() const { return game.gameScreen->getChildAt(game.gameScreen->numChildren() - 1) == bar; }
};

}  // namespace

TEST(SceneManager, TheFirstSwitchIsImmediateAndLaterOnesFadeThroughBlack) {
    Voyage v;
    EXPECT_EQ(v.manager->getCurrentScene(), nullptr);
    v.manager->gotoScene(SceneID::CAPTAINS_QUARTERS, "CabinDoor");
    EXPECT_EQ(v.manager->getCurrentScene(), v.cabin);
    EXPECT_EQ(v.manager->currentSceneID, SceneID::CAPTAINS_QUARTERS);
    EXPECT_EQ(v.manager->lastEntranceName, "CabinDoor");
    EXPECT_EQ(v.pcAt(), Point(300, 400));
    EXPECT_EQ(v.game.pc->parent(), v.cabinArt.art.get());
    EXPECT_TRUE(v.barOnTop());
    EXPECT_EQ(v.heard.events, std::vector<std::string>{"ActionEnd"});
    const int stageChildren = v.game.stage->numChildren();

    v.heard.clear();
    v.manager->gotoScene(SceneID::HARBOUR, "Gangway");
    ASSERT_EQ(v.game.stage->numChildren(), stageChildren + 1);  // the black screen, on top
    auto black = v.game.stage->getChildAt(stageChildren);
    EXPECT_EQ(black->alpha(), 0);
    v.game.frames.run(5);
    // Until full black the old scene is current.
    EXPECT_EQ(v.manager->getCurrentScene(), v.cabin);
    EXPECT_EQ(v.manager->lastEntranceName, "CabinDoor");
    EXPECT_TRUE(v.heard.events.empty());
    v.game.frames.run(1);  // 0.2 s
    EXPECT_EQ(v.manager->getCurrentScene(), v.harbour);
    EXPECT_EQ(v.manager->currentSceneID, SceneID::HARBOUR);
    EXPECT_EQ(v.manager->lastEntranceName, "Gangway");
    EXPECT_EQ(v.cabin->parent(), nullptr);
    EXPECT_EQ(v.harbour->parent(), v.game.gameScreen.get());
    EXPECT_EQ(v.game.pc->parent(), v.harbourArt.art.get());
    EXPECT_EQ(v.pcAt(), Point(1500, 350));
    EXPECT_TRUE(v.barOnTop());
    EXPECT_EQ(v.heard.events, std::vector<std::string>{"ActionEnd"});
    EXPECT_EQ(black->alpha(), 1);
    v.game.frames.run(6);
    EXPECT_EQ(black->parent(), nullptr);
    EXPECT_EQ(v.heard.events, std::vector<std::string>{"ActionEnd"});

    // Switching to the current scene leaves it and enters it again at the new entrance.
    v.manager->gotoScene(SceneID::HARBOUR, "Hatch");
    v.game.frames.run(12);
    EXPECT_EQ(v.pcAt(), Point(100, 300));
    EXPECT_EQ(v.manager->lastEntranceName, "Hatch");
    EXPECT_EQ(v.game.gameScreen->numChildren(), 2);
    EXPECT_TRUE(v.barOnTop());
}

TEST(SceneManager, ASwitchToAnEmptySlotKeepsTheSceneAndStillEndsTheAction) {
    Voyage v;
    v.manager->gotoScene(SceneID::CAPTAINS_QUARTERS, "CabinDoor");
    v.heard.clear();
    v.manager->gotoScene(SceneID::ISLAND, "Beach");
    v.game.frames.run(12);
    EXPECT_EQ(v.manager->getCurrentScene(), v.cabin);
    EXPECT_EQ(v.heard.events, std::vector<std::string>{"ActionEnd"});
}

TEST(SceneManager, FindsObjectsByItemName) {
    Voyage v;
    struct Case {
        const char* name;
        int scene;  // 0: any scene
        std::shared_ptr<SceneItem> found;
    } cases[] = {
        {"Gangway", SceneID::HARBOUR, v.harbour->sceneItems[1]},
        {"Gangway", SceneID::CAPTAINS_QUARTERS, nullptr},
        {"Gangway", 0, v.harbour->sceneItems[1]},
        {"Hatch", 0, v.cabin->sceneItems[2]},  // the scene with the lower number wins
        {"Hatch", SceneID::HARBOUR, v.harbour->sceneItems[2]},
        {"Vandrosk", 0, v.game.pc},  // he is in every scene's list
        {"Vandrosk", SceneID::HARBOUR, v.game.pc},
        {"Nobody", 0, nullptr},
        {"Hatch", SceneID::ISLAND, nullptr},  // an empty slot
        {"Hatch", 40, nullptr},               // no such slot
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(c.scene));
        auto found = c.scene ? v.manager->getSpecificItem(c.name, c.scene)
                             : v.manager->getSpecificItemWithUnknownSceneID(c.name);
        EXPECT_EQ(found, c.found);
    }
}

TEST(SceneManager, AResizeReachesEveryScene) {
    Voyage v;
    v.manager->gotoScene(SceneID::HARBOUR, "Gangway");
    const double cabinX = v.cabin->x();
    v.manager->onResize(1, 10, 0, 1024, 1024, 384);
    for (const auto& scene : {v.cabin, v.harbour}) {
        EXPECT_EQ(scene->scaleY(), 0.5);
        EXPECT_EQ(scene->y(), 10);
    }
    // Only the current scene moves its camera at once: halved, it has brought him 300 pixels from
    // the left edge of the stage.
    EXPECT_NEAR(v.harbourArt.art->localToGlobal({v.game.pc->x(), 0}).x, 300, 1e-9);
    EXPECT_EQ(v.cabin->x(), cabinX);
}
