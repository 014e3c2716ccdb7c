#include <gtest/gtest.h>

#include "../support/Playing.h"
#include "game/content/Notation.h"

using engine::Save;
namespace CN = engine;

using rig::Playing;

TEST(Game, ANewGameEntersTheVillageAtTheGorvashAndStoresOnlyTheSettings) {
    Playing p;
    ASSERT_TRUE(p.main->inGame);
    EXPECT_EQ(p.main->currentScreen, p.main->gameScreen);
    EXPECT_EQ(p.scene(), CN::SceneID::MUSHROOM);
    auto gorvash = p.object(CN::CharacterName::MUSHROOM);
    auto at = gorvash->getWalkToPoint(*p.main->scenes[CN::SceneID::MUSHROOM]->theScene);
    EXPECT_NEAR(p.main->mainCharacter->x(), at.x, 1e-6);
    EXPECT_NEAR(p.main->mainCharacter->y(), at.y, 1e-6);
    EXPECT_EQ(p.main->actionsPerforming, 0);
    EXPECT_FALSE(p.main->actionsBlocked);
    ASSERT_TRUE(Save::data().contains("hints"));
    EXPECT_FALSE(Save::flag("hints"));
    EXPECT_FALSE(Save::data().contains("saveExists"));
    EXPECT_FALSE(Save::data().contains("scenes"));
    // Slot 0 is empty and every other slot holds the scene of its number.
    ASSERT_EQ(p.main->scenes.size(), 13u);
    EXPECT_FALSE(p.main->scenes[0]);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(p.main->scenes[n]->ID, n);
}

TEST(Game, TappingAnObjectWalksThereAndItReactsOnArrival) {
    Playing p;
    p.tapObject("Apple");
    EXPECT_TRUE(p.main->mainCharacter->isWalking());
    EXPECT_FALSE(p.main->actionsBlocked) << "a tap walk does not block input";
    p.untilLine();
    EXPECT_TRUE(p.owns("Apple"));
    EXPECT_FALSE(p.object("Apple")->itemClip->visible()) << "picked up from the scene";
    // The first item without an overlay brings the tutorial line.
    EXPECT_NE(p.lineShown().find("drag an item over to me"), std::string::npos) << p.lineShown();
    EXPECT_TRUE(Save::flag("itemTutorial"));
}

TEST(Game, TapRoadGuards) {
    Playing p;
    // A conversation blocks input: a tap takes down the line and walks nowhere.
    p.tapObject(CN::CharacterName::MUSHROOM);
    p.untilLine();
    ASSERT_TRUE(p.main->speechManager->speechInProgress);
    EXPECT_TRUE(p.main->actionsBlocked);
    const double x = p.main->mainCharacter->x();
    p.host.tap(900, 700);
    EXPECT_FALSE(p.main->mainCharacter->isWalking());
    EXPECT_EQ(p.lineShown(), "Five. Right. Off I go.");
    p.host.tap(900, 700);
    EXPECT_FALSE(p.main->speechManager->speechInProgress);
    EXPECT_FALSE(p.main->mainCharacter->isWalking())
        << "the tap that takes the last line down walks nowhere either";
    p.settle();
    EXPECT_FALSE(p.main->actionsBlocked);
    EXPECT_EQ(p.main->mainCharacter->x(), x);

    // A tap on the settings panel or on the bar's button walks nowhere.
    for (auto& button : {p.host.find(p.main->settings, "btnSettings"),
                         p.host.find(p.main->inventory->inventoryHud(), "btnInventory")}) {
        ASSERT_TRUE(button);
        p.host.tap(button);
        EXPECT_FALSE(p.main->mainCharacter->isWalking());
        p.settle();
    }

    // An object that is not walked to reacts at once, wherever he stands.
    p.tapObject("Bucket");
    EXPECT_EQ(p.lineShown(), "A bucket. I can see it from here.");
    EXPECT_FALSE(p.main->mainCharacter->isWalking());
}

TEST(Game, EveryExitSavesTheWholeGameAfterItsResultListAndContinueRestoresIt) {
    std::map<std::string, std::string> device;
    {
        Playing p;
        p.tapObject("Apple");
        p.settle();
        p.dismissLines();
        p.settle();
        p.main->applyResults("x", "x", {game::content::givePatch()});
        // The exit lies beyond the right edge: walk toward it until it shows, then tap it.
        p.host.tap(1000, 650);
        p.settle();
        p.tapObject("Exit_Inn");
        p.settle();
        EXPECT_EQ(p.scene(), CN::SceneID::INN);
        ASSERT_TRUE(Save::flag("saveExists"));
        auto& d = Save::data();
        EXPECT_EQ(d["currentSceneID"], CN::SceneID::INN);
        EXPECT_EQ(d["lastEntranceName"], "Exit_Village");
        EXPECT_FALSE(d["scenes"][CN::SceneID::MUSHROOM]["Sign"]["visible"].get<bool>())
            << "what follows the exit in its list is saved too";
        EXPECT_EQ(d["inventoryItems"][0]["itemName"], "Apple");
        device = p.host.device->device;
    }
    // A later run continues in the inn at the entrance, with the village and the bar as they were.
    Playing q(false);
    q.host.device->device = device;
    platform::PersistentStore::closeAll();
    q.main->gotoScreen(q.main->titleScreen);
    EXPECT_EQ(q.main->titleScreen->getChildByName("btnContinue")->colorTransform().redOffset, 0);
    q.host.tap(q.main->titleScreen->getChildByName("btnContinue"));
    q.settle();
    EXPECT_EQ(q.scene(), CN::SceneID::INN);
    auto entrance = q.object("Exit_Village")->getWalkToPoint(*q.main->scenes[CN::SceneID::INN]->theScene);
    EXPECT_NEAR(q.main->mainCharacter->x(), entrance.x, 1e-6);
    EXPECT_TRUE(q.owns("Apple"));
    EXPECT_FALSE(q.object("Sign")->itemClip->visible());
    EXPECT_FALSE(q.object("Apple")->itemClip->visible());
    EXPECT_TRUE(q.main->mainCharacter->wearingPatch);
    EXPECT_TRUE(
        engine::SceneItem::partsOf(*q.main->mainCharacter->itemClip)->getChildByName("eyepatch")->visible())
        << "put back on before he stands idle";
}

// While the statistics portal is connected, what was earned is sent again after a saved game is
// loaded and at the ending: also ingredients long handed in, which are no longer in the bar.
TEST(Game, EarnedStatisticsAreSentAgainOnContinueAndAtTheEnding) {
    Playing p(false);
    auto portal = std::make_shared<engine::LocalOrvanelModule>();
    engine::Orvanel::orvanel = portal;
    engine::Orvanel::orvaConnected = true;
    auto sent = [&] {
        std::vector<std::string> names;
        for (const auto& s : portal->submissions) names.push_back(s.name);
        portal->submissions.clear();
        return names;
    };
    auto& d = Save::data();
    d["saveExists"] = true;
    d["currentSceneID"] = CN::SceneID::MUSHROOM;
    d["lastEntranceName"] = CN::CharacterName::MUSHROOM;
    d["Banana"] = true;
    d["HotSauce"] = true;
    p.host.tap(p.main->titleScreen->getChildByName("btnContinue"));
    EXPECT_EQ(sent(), (std::vector<std::string>{"HotSauce", "Banana"}));
    p.settle();
    p.main->applyResults("x", "x", {game::content::gotoCredits()});
    EXPECT_EQ(sent(), (std::vector<std::string>{"HotSauce", "Banana", engine::Orvanel::GAME_COMPLETED}));
    engine::Orvanel::orvaConnected = false;
    engine::Orvanel::orvanel.reset();
}

// A save with a scene number of the wrong kind or out of range continues in the village instead of
// failing at Continue; an item listed twice is owned once, and a list of thousands is cut short
// rather than holding the game up for minutes.
TEST(Game, ContinueFromADamagedSaveStillStartsTheGame) {
    using nlohmann::json;
    json items = json::array();
    for (int i = 0; i < 3; ++i)
        items.push_back({{"className", "Item_Inventory_Apple"}, {"itemName", "Apple"}});
    for (int i = 0; i < 5000; ++i)
        items.push_back({{"className", "Item_Inventory_Apple"}, {"itemName", "Junk" + std::to_string(i)}});
    const struct {
        json sceneID;
        int startsIn;
    } cases[] = {
        {CN::SceneID::INN, CN::SceneID::INN},
        {"7", CN::SceneID::MUSHROOM},
        {nullptr, CN::SceneID::MUSHROOM},
        {7.5, CN::SceneID::MUSHROOM},
        {-3, CN::SceneID::MUSHROOM},
        {4294967303LL, CN::SceneID::MUSHROOM},
        {json::object(), CN::SceneID::MUSHROOM},
    };
    bool first = true;
    for (const auto& c : cases) {
        Playing q(false);
        json data = {
            {"saveExists", true}, {"currentSceneID", c.sceneID}, {"lastEntranceName", "Exit_Village"}};
        if (first) data["inventoryItems"] = items;
        q.host.device->device[Save::STORE_NAME] = json{
            {"format", "vandrosk-store"},
            {"version", 1},
            {"store", Save::STORE_NAME},
            {"data", data}}.dump();
        platform::PersistentStore::closeAll();
        q.main->gotoScreen(q.main->titleScreen);
        q.host.tap(q.main->titleScreen->getChildByName("btnContinue"));
        q.settle();
        EXPECT_TRUE(q.main->inGame) << c.sceneID;
        EXPECT_EQ(q.scene(), c.startsIn) << c.sceneID;
        if (first) {
            const auto& owned = q.main->inventory->ownedItems;
            EXPECT_EQ(
                std::count_if(owned.begin(), owned.end(), [](auto& i) { return i->itemName == "Apple"; }), 1);
            EXPECT_LT(owned.size(), 1000u);
        }
        first = false;
    }
}

TEST(Game, QuitAndAnotherGameInTheSameRunBuildEverythingAfresh) {
    Playing p;
    auto oldCharacter = p.main->mainCharacter;
    auto oldSpeech = p.main->speechManager;
    p.tapObject(CN::CharacterName::MUSHROOM);
    p.settle();
    p.main->destroyGame();
    p.main->gotoScreen(p.main->titleScreen);
    EXPECT_FALSE(oldSpeech->speechInProgress) << "teardown takes the game's lines down";
    p.host.tap(p.main->titleScreen->getChildByName("btnNewGame"));
    p.settle();
    EXPECT_NE(p.main->mainCharacter, oldCharacter);
    EXPECT_EQ(oldCharacter->parent(), nullptr);
    int books = 0;
    for (const auto& r : p.main->content().interactiveItemData)
        books += r->itemName.rfind("Book", 0) == 0 && r->itemName != "BookHighlight";
    EXPECT_EQ(books, 20) << "the book records are made once per run";
    // The old game's objects reach the driver no more.
    const int before = p.main->actionsPerforming;
    engine::CustomEvent end(engine::CustomEvent::ACTION_END, engine::CustomEvent::emptyResult());
    oldSpeech->dispatchEvent(end);
    EXPECT_EQ(p.main->actionsPerforming, before);
}

// Quit in the middle of something that holds input: the title that follows counts nothing as busy.
TEST(Game, AGameQuitMidActionLeavesNoBusyCountBehind) {
    namespace c = game::content;
    const char* const GORVASH = CN::CharacterName::MUSHROOM;
    const struct {
        const char* what;
        std::function<void(Playing&)> start;
    } cases[] = {
        // The taps on the panel take the first two lines down, so the third is up at the Quit.
        {"a line up",
         [&](Playing& p) {
             p.main->applyResults("x", "x",
                                  {c::conversation({c::line(GORVASH, "Hold"), c::line(GORVASH, "that"),
                                                    c::line(GORVASH, "thought.")})});
         }},
        {"an animation", [](Playing& p) { p.main->applyResults("x", "x", {c::animate("Apple", 1, 1)}); }},
        {"a scene change",
         [](Playing& p) { p.main->applyResults("x", "x", {c::exitTo(CN::SceneID::INN, "Exit_Village")}); }},
        {"a walk to a drop target",
         [&](Playing& p) {
             p.main->applyResults("x", "x", {c::give("Stick", "Stick", "Item_Inventory_BroomHandle")});
             p.dismissLines();
             p.host.tap(700, 650);  // away from him first
             p.settle();
             p.dragOnto("Stick", GORVASH);
             ASSERT_TRUE(p.main->mainCharacter->performingAction);
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Playing p;
        k.start(p);
        ASSERT_TRUE(p.main->actionsBlocked);
        p.host.tap(p.host.find(p.main->settings, "btnSettings"));
        p.host.tap(p.host.find(p.main->settings, "expand.btnQuit"));
        ASSERT_FALSE(p.main->inGame);
        EXPECT_FALSE(p.main->actionsBlocked);
        EXPECT_EQ(p.main->actionsPerforming, 0);
        EXPECT_FALSE(p.main->inventory->blocked);
    }
}

TEST(Game, TheTapThatClosesAnItemOverlayWalksNowhereAndTheNextOneWalks) {
    Playing p;
    auto gorvash = p.object(CN::CharacterName::MUSHROOM);
    p.main->applyResults(
        gorvash->itemName, gorvash->displayName,
        {engine::InteractionResult(engine::InteractionResultType::GIVE_ITEM, "Item_Inventory_BookPuzzleNote",
                                   "Scroll", "Scroll", "Squiggles."),
         engine::InteractionResult(engine::InteractionResultType::SHOW_OVERLAY, nullptr, "Scroll")},
        gorvash);
    ASSERT_TRUE(p.main->inventory->overlayShowing);
    EXPECT_FALSE(Save::flag("itemTutorial")) << "an item with an overlay never starts the tutorial";
    p.host.tap(512, 384);
    EXPECT_FALSE(p.main->inventory->overlayShowing);
    EXPECT_FALSE(p.main->mainCharacter->isWalking());
    EXPECT_FALSE(p.main->inventory->overlayWasJustShowing);
    p.host.tap(700, 650);
    EXPECT_TRUE(p.main->mainCharacter->isWalking());
}

TEST(Game, ASpecialAnimationLeavesInputFreeAndItsResultsActForTheHero) {
    Playing p;
    auto gorvash = p.object(CN::CharacterName::MUSHROOM);
    engine::MainCharacterAnimation throwIt(
        "throw", "hitPoint",
        engine::ConditionalResultsList{engine::ConditionalInteractionResults(
            {engine::InteractionResult(engine::InteractionResultType::SET_STATE, "Thrown")})});
    p.main->applyResults(
        gorvash->itemName, gorvash->displayName,
        {engine::InteractionResult(engine::InteractionResultType::SPECIAL_CHARACTER_ANIM, throwIt)}, gorvash);
    EXPECT_FALSE(p.main->actionsBlocked);
    p.host.run(5);
    EXPECT_EQ(p.main->mainCharacter->state, "Thrown");
    EXPECT_NE(gorvash->state, "Thrown");
}

// Closing the window takes the driver off the stage and drops it, also while something still means
// to call it back: the statistics client that start-up waits on, or the ending's zoom, whose
// midpoint tears the game down.
TEST(Game, TheDriverMayGoWhileStartUpOrTheEndingWaitsOnIt) {
    auto close = [](rig::Host& host) {
        host.stage->removeChild(host.main);
        host.main.reset();
        host.run(7);
    };
    {
        SCOPED_TRACE("start-up, the statistics portal not answering");
        engine::Orvanel::setModuleSource([](const std::string&, auto) {});
        rig::Host host(1024, 768, std::string("https://") + engine::Orvanel::PORTAL_HOST + "/games/vandrosk");
        host.start();
        host.clock.runFrames(30);
        ASSERT_FALSE(host.main->splash) << "the splash is over";
        ASSERT_FALSE(host.main->titleScreen) << "start-up waits on the client";
        close(host);
        EXPECT_FALSE(host.playing("MainTheme_Loop")) << "no title is built for a driver that is gone";
        engine::Orvanel::setModuleSource(nullptr);
    }
    {
        SCOPED_TRACE("the ending's zoom");
        Playing p;
        p.main->applyResults("x", "x", {game::content::gotoCredits()});
        p.host.run(1);
        ASSERT_TRUE(p.main->inGame) << "the zoom has not reached its middle";
        p.main.reset();
        close(p.host);
        EXPECT_EQ(p.host.stage->numChildren(), 0);
    }
}
