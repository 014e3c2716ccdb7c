#include <gtest/gtest.h>

#include "../support/GameFixtures.h"
#include "engine/inventory/Inventory.h"
#include "engine/scene/SceneManager.h"
#include "engine/speech/SpeechManager.h"
#include "engine/util/Common.h"
#include "platform/events/PointerEvent.h"

using namespace engine;
using fixtures::Game;
using fixtures::Heard;
using fixtures::SceneArt;
using platform::Point;

// A game torn down in the middle of everything: a conversation with its skip button, an item
// overlay, a drag, a fade to another scene and a walk. Afterwards nothing of it sends anything,
// leaves anything on the stage, or outlives the last reference to it.
TEST(GameTeardown, MidConversationLeavesNothingBehind) {
    Game game;
    auto driver = std::make_shared<platform::Container>();
    game.stage->addChild(driver);
    const int stageChildren = game.stage->numChildren();
    Heard heard;
    heard.listen(*driver);
    std::vector<std::weak_ptr<const void>> everything;
    int checks = 0;
    {
        auto pc = game.pc;
        game.pc = nullptr;
        auto bar = std::make_shared<Inventory>();
        bar->onResize(768, 0, 1024);
        bar->on(CustomEvent::ITEM_INTERACTION_CHECK, [&](platform::Event&) { ++checks; });
        auto manager = std::make_shared<SceneManager>(game.gameScreen, pc);
        driver->addChild(manager);
        manager->addInventory(bar);
        SceneArt cabinArt{1024, 768}, harbourArt{2048, 768};
        fixtures::rect(cabinArt.polyMap, "poly1", 0.5, 200.5, 1000, 400);
        fixtures::rect(harbourArt.polyMap, "poly1", 0.5, 200.5, 2000, 400);
        auto cabin = std::make_shared<GameScene>(SceneID::CAPTAINS_QUARTERS, pc, cabinArt.art, 20, 300);
        auto harbour = std::make_shared<GameScene>(SceneID::HARBOUR, pc, harbourArt.art, 500, 800);
        auto red = fixtures::interactive(cabinArt.art, "Red", 600, 400);
        cabin->initItem(red);
        std::vector<GameScenePtr> table(SceneID::TOTAL_SCENES + 1);
        table[SceneID::CAPTAINS_QUARTERS] = cabin;
        table[SceneID::HARBOUR] = harbour;
        manager->addScenes(table);
        manager->onResize(1, 0, 0, 1024, 1024, 768);
        auto speech = std::make_shared<SpeechManager>(game.stage, manager);
        heard.listen(*speech);
        pc->setPosition(100, 300);
        manager->gotoScene(SceneID::CAPTAINS_QUARTERS, "");
        heard.clear();

        auto list =
            std::make_shared<InventoryItem>("Item_Inventory_Small", "ShoppingList", "Shopping List", "",
                                            std::vector<ItemInteractionPtr>{}, "Overlay_IngredientsList");
        auto fish = std::make_shared<InventoryItem>("Item_Inventory_Small", "Fish", "Fish", "A fish.");
        bar->addItem(list, 0, 0);
        bar->addItem(fish, 0, 0);
        game.frames.run(40);
        bar->addOverlay(list);
        Point fishAt = fish->localToGlobal({0, 0});
        game.stage->pointerDown(fishAt.x, fishAt.y);  // a drag begins
        ASSERT_EQ(bar->itemBeingDragged(), fish);
        speech->haveConversation(
            {SpeechData("Red", "One."), SpeechData("Vandrosk", "Two."), SpeechData("Red", "Three.")});
        ASSERT_TRUE(speech->skipButtonOnScreen());
        pc->moveTowards(900, 300, red);
        manager->gotoScene(SceneID::HARBOUR, "");
        game.frames.run(3);

        for (const std::shared_ptr<const void>& p : std::vector<std::shared_ptr<const void>>{
                 pc, bar, manager, cabin, harbour, red, speech, list, fish, cabinArt.art, harbourArt.art})
            everything.push_back(p);

        // The driver's teardown: the current scene is left and taken off the game screen, the bar
        // is taken off and stops listening, and speech stops.
        auto current = manager->getCurrentScene();
        current->exitScene();
        game.gameScreen->removeChild(current);
        Common::remove(bar);
        bar->destroy();
        speech->reset();
        EXPECT_FALSE(bar->overlayShowing);
        EXPECT_EQ(bar->itemBeingDragged(), nullptr);

        // The driver keeps the old game's objects until the next game is built.
        game.frames.run(300);
        game.stage->pointerUp(fishAt.x, fishAt.y);
        game.stage->pointerDown(1000, 20);
        game.stage->pointerUp(1000, 20);
        game.frames.run(30);
        EXPECT_EQ(game.gameScreen->numChildren(), 0);
        EXPECT_EQ(manager->currentSceneID, SceneID::CAPTAINS_QUARTERS);
        driver->removeChild(manager);
    }
    game.frames.run(30);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(game.stage->numChildren(), stageChildren);
    for (std::size_t i = 0; i < everything.size(); ++i)
        EXPECT_TRUE(everything[i].expired()) << "object " << i;
}
