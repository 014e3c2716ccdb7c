#pragma once

// A game of the fixture content on the game's own art, played through the stage.

#include <functional>
#include <string>

#include "DriverRig.h"
#include "FixtureContent.h"
#include "engine/character/MainCharacter.h"
#include "engine/inventory/Inventory.h"
#include "engine/inventory/InventoryItem.h"
#include "engine/rules/CustomEvent.h"
#include "engine/scene/GameScene.h"
#include "engine/scene/SceneItem.h"
#include "engine/scene/SceneManager.h"
#include "engine/speech/SpeechManager.h"
#include "platform/display/TextField.h"
#include "platform/time/Random.h"
#include "platform/time/Tween.h"

namespace rig {
// A game of the fixture content on the game's own art, started from the title.
struct Playing {
    // Changes a test makes to the fixture content before the driver is built.
    using Edit = std::function<void(game::ContentTables&)>;
    explicit Playing(bool newGame = true, const Edit& edit = nullptr)
        : host(1024, 768, "file:///game/vandrosk", Art::Game) {
        platform::Random::setSeed(11);
        auto content = fixtureContent();
        if (edit) edit(*content);
        main = host.startToTitle(std::move(content));
        if (newGame) startNewGame();
    }
    // A game of another edition: `toTitle` starts that edition on the host with the fixture content
    // and runs it to its title screen.
    using Starter = std::function<std::shared_ptr<game::Main>(Host&)>;
    Playing(const std::string& edition, const Starter& toTitle, bool newGame = true)
        : host(1024, 768, "file:///game/vandrosk", Art::Game, edition) {
        platform::Random::setSeed(11);
        main = toTitle(host);
        if (newGame) startNewGame();
    }
    void startNewGame() {
        host.tap(main->titleScreen->getChildByName("btnNewGame"));
        settle();
    }
    // Runs until nothing runs and input is free (at most a minute of game time).
    void settle() {
        for (int i = 0; i < 30 * 60; ++i) {
            if (!main->somethingRuns() && !main->actionsBlocked &&
                host.clock.service<platform::TweenEngine>().size() == 0)
                return;
            host.clock.tick();
        }
        FAIL() << "the game never settled";
    }
    // Runs until a line is up (or nothing runs any more).
    void untilLine() {
        for (int i = 0; i < 30 * 60 && !main->speechManager->speechInProgress; ++i) {
            if (!main->somethingRuns() && !main->actionsBlocked) return;
            host.clock.tick();
        }
    }
    std::shared_ptr<engine::SceneItem> object(const std::string& name) {
        return main->getSceneItemFromName(name);
    }
    void tapObject(const std::string& name) {
        auto clip = object(name)->itemClip;
        auto b = clip->getBounds(host.stage.get());
        host.tap(b.x + b.width / 2, b.y + b.height * 0.75);
    }
    bool owns(const std::string& item) { return main->inventory->itemIsOwned(item); }
    std::string lineShown() {
        auto bubble = main->speechManager->speechBubble();
        if (!bubble || !main->speechManager->speechInProgress) return "";
        auto t = bubble->getChild<platform::TextField>("speechText");
        return t ? t->text() : "";
    }
    void dismissLines() {
        for (int i = 0; i < 20 && main->speechManager->speechInProgress; ++i) {
            host.tap(500, 200);
            host.clock.tick();
        }
    }
    void openBar() {
        if (main->inventory->inventoryOnScreen()) return;
        host.tap(host.find(main->inventory->inventoryHud(), "btnInventory"));
        settle();
    }
    // Presses the owned item, moves in small steps to the stage point and lets go there.
    void drag(const std::string& itemName, double toX, double toY) {
        openBar();
        auto item = main->inventory->getInventoryItemFromName(itemName);
        ASSERT_TRUE(item) << itemName;
        auto b = item->getBounds(host.stage.get());
        double x = b.x + b.width / 2, y = b.y + b.height / 2;
        host.stage->pointerDown(x, y);
        host.clock.tick();
        for (int i = 1; i <= 10; ++i) {
            host.stage->pointerMove(x + (toX - x) * i / 10, y + (toY - y) * i / 10);
            host.clock.tick();
        }
        host.stage->pointerUp(toX, toY);
        host.clock.tick();
    }
    void dragOnto(const std::string& itemName, const std::string& objectName) {
        auto b = object(objectName)->itemClip->getBounds(host.stage.get());
        drag(itemName, b.x + b.width / 2, b.y + b.height / 2);
    }
    int scene() { return main->sceneManager->currentSceneID; }

    Host host;
    std::shared_ptr<game::Main> main;
};

}  // namespace rig
