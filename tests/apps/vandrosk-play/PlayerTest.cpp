/*
 * Plays text scripts on a game without a window, then checks the player's report and the state the
 * game is left in. A fixture makes a store folder, builds and starts the game on it and puts a
 * player on the game; run parses a script, plays it and returns the report. Tests may run several
 * scripts on one fixture: the game carries its state on from one to the next, while the numbers in
 * the report start again at 1. The idle at the head of a first script lets the splash end before
 * anything is tapped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

#include "../../game/support/FixtureContent.h"
#include "apps/vandrosk-play/HeadlessGame.h"
#include "apps/vandrosk-play/Player.h"
#include "engine/character/MainCharacter.h"
#include "engine/inventory/Inventory.h"
#include "engine/rules/Enumerations.h"
#include "engine/scene/SceneItem.h"
#include "game/content/Notation.h"
#include "platform/display/Shape.h"
#include "platform/host/DebugOutput.h"
#include "platform/time/Random.h"

namespace {

namespace fs = std::filesystem;

// A headless game and its player; the store, a fresh folder of this process's own, goes with them.
struct PlayerRun {
    // The process number keeps test processes that run side by side out of each other's folders. A
    // folder left by an earlier run is removed first, so no old save is picked up.
    explicit PlayerRun(const std::string& name)
        : store(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(store);
        fs::create_directories(store);
    }
    ~PlayerRun() {
        // The player is built on the game and must go before it; the folder goes last, when no
        // game is left to use it.
        player.reset();
        game.reset();
        fs::remove_all(store);
    }
    // Returns the report whether or not the script passed, so that a test can print it with a
    // failed check. ok may be left out when the test reads only the report.
    std::string run(const std::string& text, bool* ok = nullptr) {
        std::ostringstream out;
        bool passed = player->runScript(play::Script::parseText(text), out);
        if (ok) *ok = passed;
        return out.str();
    }

    fs::path store;
    std::unique_ptr<play::HeadlessGame> game;
    std::unique_ptr<play::Player> player;
};

// The headless game on the driver's fixture art, its store in a fresh folder.
struct Playing : PlayerRun {
    explicit Playing(int width = 1024, int height = 768) : PlayerRun("vandrosk-player") {
        play::HeadlessGame::Options o;
        o.storeFolder = store.string();
        o.assetFolder = std::string(VANDROSK_TEST_FIXTURES) + "/game";
        o.width = width, o.height = height;
        game = std::make_unique<play::HeadlessGame>(o);
        game->start();
        player = std::make_unique<play::Player>(*game);
    }
};

// The fixture content, with any extra rules, on the fixture scenes and the game's own screens and
// bar; the store in a fresh folder, which may hold a save to begin with.
struct OnFixtureScenes : PlayerRun {
    explicit OnFixtureScenes(const std::string& save = "",
                             const std::function<void(game::ContentTables&)>& more = nullptr)
        : PlayerRun("vandrosk-scenes") {
        // The stream is a temporary, closed at the end of this statement, so the save is complete
        // on disk before the game is built and started.
        if (!save.empty()) std::ofstream(store / "ivbiOqkpGGYGO.json") << save;
        play::HeadlessGame::Options o;
        o.storeFolder = store.string();
        o.firstArt = {std::string(VANDROSK_TEST_FIXTURES) + "/game/scenes"};
        o.seeded = true;
        game = std::make_unique<play::HeadlessGame>(o);
        auto content = rig::fixtureContent();
        // The extra rules must go in now, because the next step moves the content into the game
        // and leaves this pointer empty.
        if (more) more(*content);
        game->start(std::move(content));
        player = std::make_unique<play::Player>(*game);
    }
};

// A stream that keeps what had been written each time it was flushed.
struct FlushLog : std::stringbuf {
    std::vector<std::string> flushed;
    // Called when the stream is flushed. str() gives the whole text so far, so each entry contains
    // the ones before it. Returning 0 reports success; -1 would mark the stream as bad.
    int sync() override {
        flushed.push_back(str());
        return 0;
    }
};

}  // namespace

TEST(Player, WritesEachLineOutAsSoonAsItsCommandHasRun) {
    Playing p;
    FlushLog log;
    std::ostream out(&log);
    p.player->runScript(play::Script::parseText("idle\nexpect screen credits\nidle\n"), out);
    // One flush for each of the three commands and one for the count. The lists must be equal, so
    // a missing flush and an extra one both fail. The failed second command does not stop the
    // third.
    const std::vector<std::string> expected = {
        "ok 1: idle\n",
        "ok 1: idle\nFAIL 2: expect screen credits: the screen is title\n",
        "ok 1: idle\nFAIL 2: expect screen credits: the screen is title\nok 3: idle\n",
        "ok 1: idle\nFAIL 2: expect screen credits: the screen is title\nok 3: idle\n2 passed, 1 failed\n",
    };
    EXPECT_EQ(log.flushed, expected);
}

TEST(Player, TapsButtonsThroughTheStageAndChecksScreens) {
    Playing p;
    // Starts as the opposite of what is expected, so the check below cannot pass unless the run
    // sets it.
    bool ok = false;
    auto out = p.run(
        "idle\n"
        "expect screen title\n"
        "tap btnCredits\n"
        "expect screen credits\n"
        "tap btnBack\n"
        "tap btnSettings\n"
        "idle\n"
        "expect visible expand.btnQuit\n"
        "tap expand.btnHelp\n"
        "expect screen help\n"
        "tap btnBack\n"
        "expect screen title\n",
        &ok);
    EXPECT_TRUE(ok) << out;
    EXPECT_NE(out.find("12 passed, 0 failed"), std::string::npos) << out;
    // The sixth command opened the settings, and they must still be open after the visit to the
    // help screen and back.
    EXPECT_TRUE(p.game->main->settingsShowing);
}

TEST(Player, FailuresSayWhyAndTheCountSaysHowMany) {
    Playing p;
    bool ok = true;
    // Only the idle can pass. The last waits lie beyond the limit of 600, one far and one just
    // past it; the last two taps lie right of a stage 1024 wide and above its top edge.
    auto out = p.run(
        "idle\n"
        "tap btnNowhere\n"
        "expect screen credits\n"
        "expect hidden btnNewGame\n"
        "wait soon\n"
        "fly away\n"
        "wait 1e300\n"
        "wait 601\n"
        "tap 1100 300\n"
        "tap 300 -1\n",
        &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(out.find("FAIL 2: tap btnNowhere: no \"btnNowhere\" here"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL 3: expect screen credits: the screen is title"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL 4: expect hidden btnNewGame: btnNewGame is visible"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL 5: wait soon: wait takes seconds, from 0 to 600"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL 6: fly away: unknown command \"fly\""), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL 7: wait 1e300: wait takes seconds, from 0 to 600"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL 8: wait 601: wait takes seconds, from 0 to 600"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL 9: tap 1100 300: the point 1100 300 lies off the stage"), std::string::npos)
        << out;
    EXPECT_NE(out.find("FAIL 10: tap 300 -1: the point 300 -1 lies off the stage"), std::string::npos) << out;
    EXPECT_NE(out.find("1 passed, 9 failed"), std::string::npos) << out;
}

TEST(Player, AHiddenButtonCannotBeTapped) {
    Playing p;
    // The settings were not opened first, so the button exists but is not shown; the report must
    // tell this apart from a name that is not there.
    auto out = p.run("idle\ntap expand.btnQuit\n");
    EXPECT_NE(out.find("FAIL 2: tap expand.btnQuit: \"expand.btnQuit\" is hidden"), std::string::npos) << out;
}

TEST(Player, IdleWaitsForTheSplashAndTapAtAPointOfTheDesignCanvasReachesItAtEveryStageSize) {
    // New game stands at 500 320 of the 1024 by 768 canvas, which the letterbox scales to the
    // stage's height and centres.
    const struct {
        // At 1920x1080 the scale is 1080 / 768 = 1.40625 and the left margin (1920 - 1440) / 2 =
        // 240, so the point lands at about 943, 450. At 1024x1024 the canvas is wider than the
        // stage and the margin is negative, about -171, which puts the point at about 496, 427.
        int width, height;
    } sizes[] = {{1024, 768}, {1920, 1080}, {2340, 1080}, {1024, 1024}, {800, 600}};
    for (const auto& size : sizes) {
        Playing p(size.width, size.height);
        // Shows that there is something to wait for; otherwise the idle in the script would prove
        // nothing.
        EXPECT_FALSE(p.player->settled());
        auto out = p.run("idle\ntap 500 320\nexpect screen game\n");
        EXPECT_NE(out.find("3 passed, 0 failed"), std::string::npos)
            << size.width << "x" << size.height << "\n"
            << out;
    }
}

TEST(Player, ASeedMakesTheRunsRandomChoicesRepeatable) {
    auto draw = [](std::uint64_t seed) {
        play::HeadlessGame::Options o;
        o.storeFolder = (fs::temp_directory_path() / "vandrosk-seed").string();
        o.assetFolder = std::string(VANDROSK_TEST_FIXTURES) + "/game";
        o.seeded = true;
        o.seed = seed;
        // The game is built but not started, so building it must be enough to seed the current
        // generator. The number returned is the first one drawn after that.
        play::HeadlessGame g(o);
        return platform::Random::current().next();
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST(Player, AScriptPlaysANewGameQuitsAndContinues) {
    const fs::path store = fs::temp_directory_path() / ("vandrosk-script-" + std::to_string(::getpid()));
    const fs::path shots = store / "shots";
    fs::remove_all(store);
    // Makes the store as well, since the pictures' folder lies inside it.
    fs::create_directories(shots);
    play::HeadlessGame::Options o;
    o.storeFolder = store.string();
    o.firstArt = {std::string(VANDROSK_TEST_FIXTURES) + "/game/scenes"};
    o.seeded = true;
    o.seed = 5;
    std::ostringstream out;
    bool ok = false;
    {
        // The game and its player live only in this block, so both are gone before the store is
        // removed.
        play::HeadlessGame game(o);
        game.start(rig::fixtureContent());
        play::Player player(game, shots.string());
        std::ifstream in(std::string(VANDROSK_TEST_FIXTURES) +
                         "/../apps/vandrosk-play/scripts/new-game-quit-continue.play");
        // A stream that did not open would give the parser no text, and the run would then say
        // nothing about the script.
        ASSERT_TRUE(in);
        ok = player.runScript(play::Script::parse(in), out);
    }
    EXPECT_TRUE(ok) << out.str();
    EXPECT_TRUE(fs::exists(shots / "inn.png"));
    // A size above 1000 bytes rules out a picture file that was created but left empty.
    EXPECT_GT(fs::file_size(shots / "inn.png"), 1000u);
    fs::remove_all(store);
}

TEST(Player, ATapLandsOnTheObjectAndNotOnADecorationThatLetsTapsThrough) {
    OnFixtureScenes f;
    auto& game = *f.game;
    bool ok = false;
    auto out = f.run("idle\ntap btnNewGame\nidle\n", &ok);
    ASSERT_TRUE(ok) << out;

    // A glow three times the apple's size beside it, on the side with more room, that takes no
    // taps: a tap on it reaches the ground and walks the hero there.
    auto apple =
        std::dynamic_pointer_cast<platform::Container>(game.main->getSceneItemFromName("Apple")->itemClip);
    ASSERT_TRUE(apple);
    // Measured in the apple's own coordinates, because the glow is drawn inside its clip. The
    // choice of side needs the place on the stage instead, so the next line measures again.
    auto b = apple->getBounds(apple.get());
    const bool roomOnTheRight = apple->getBounds(game.stage.get()).x < game.stage->stageWidth() / 2.0;
    auto glow = std::make_shared<platform::Container>();
    glow->setMouseEnabled(false);
    auto light = std::make_shared<platform::Shape>();
    light->graphics().beginFill(0xFFEE88, 0.5);
    // With an apple from 0 to 10, the glow runs from 10 to 40 on the right or from -30 to 0 on the
    // left, touching the apple but not covering it.
    light->graphics().drawRect(roomOnTheRight ? b.right() : b.x - 3 * b.width, b.y, 3 * b.width, b.height);
    glow->addChild(light);
    // From here the clip is four apples wide. In the example its middle is at 20, on the glow and
    // off the apple, so aiming at the middle of the bounds would miss.
    apple->addChild(glow);

    out = f.run("tap Apple\n", &ok);
    ASSERT_TRUE(ok) << out;
    // Asks the stage what lies under the pointer where the tap left it; it must be something
    // inside the apple's clip.
    auto* target = game.stage->targetAt(game.stage->pointerX(), game.stage->pointerY());
    EXPECT_TRUE(apple->contains(target));
    out = f.run("idle\nexpect owns Apple\n", &ok);
    EXPECT_TRUE(ok) << out;
}

TEST(Player, ATapOnAnObjectLandsWhereTheGamesPickGivesItToThatObject) {
    // A hat of its own in the middle of The Gorvash's clip: a tap there reaches the hat.
    OnFixtureScenes f("", [](game::ContentTables& c) {
        using namespace game::content;
        // Added before the game starts, so the hat is a scene item like the others, with its own
        // state to check.
        c.interactiveItemData.push_back(
            object(SceneID::MUSHROOM, "Hat", "Hat", STANDARD, "char_Gorvash.parts")
                .byDefault({state("Knocked")}));
    });
    bool started = false;
    auto begun = f.run("idle\ntap btnNewGame\nidle\n", &started);
    ASSERT_TRUE(started) << begun;
    auto gorvash = f.game->main->getSceneItemFromName(engine::CharacterName::MUSHROOM)->itemClip;
    auto hat =
        std::dynamic_pointer_cast<platform::Container>(f.game->main->getSceneItemFromName("Hat")->itemClip);
    ASSERT_TRUE(hat);
    // Taken in the hat's coordinates, since the rectangle is drawn with the hat's graphics.
    auto body = gorvash->getBounds(hat.get());
    hat->graphics().beginFill(0x224488);
    // Covers the middle half each way: a body from 0 to 100 gets a hat from 25 to 75, so the
    // centre of the body lies under the hat.
    hat->graphics().drawRect(body.x + body.width / 4, body.y + body.height / 4, body.width / 2,
                             body.height / 2);
    std::dynamic_pointer_cast<platform::Container>(gorvash)->addChild(hat);  // above his body

    bool ok = false;
    // The first tap must find a part of the body that the hat leaves free, which is why the hat
    // has to be Normal after it. The second tap must then change the hat.
    auto out = f.run(
        "tap \"The Gorvash\"\nidle\nexpect state Hat Normal\ntap Hat\nidle\nexpect state Hat Knocked\n", &ok);
    EXPECT_TRUE(ok) << out;
}

TEST(Player, TapsThatBringAnObjectIntoViewLandOnNothingThatReacts) {
    OnFixtureScenes f;
    bool started = false;
    auto begun = f.run("idle\ntap btnNewGame\nidle\n", &started);
    ASSERT_TRUE(started) << begun;
    auto& stage = *f.game->stage;
    auto& m = *f.game->main;
    // The test has a point only if the exit starts beyond the right edge, so that the hero must
    // walk before it can be tapped.
    ASSERT_GE(m.getSceneItemFromName("Exit_Inn")->itemClip->getBounds(&stage).x, stage.stageWidth());
    // The bucket, which speaks up the moment it is tapped, stands at the right edge of the screen
    // at the hero's height, where a walk toward the exit would be tapped.
    auto hero = m.mainCharacter;
    auto feet = hero->parent()->localToGlobal({hero->x(), hero->y()});
    auto bucket = m.getSceneItemFromName("Bucket")->itemClip;
    // The spot is 20 pixels in from the right edge and 30 below the hero's feet. It is chosen on
    // the stage and turned into the coordinates of the bucket's parent, which setPosition works
    // in.
    auto at = bucket->parent()->globalToLocal({stage.stageWidth() - 20.0, feet.y + 30});
    bucket->setPosition(at.x, at.y);
    // Twice the size makes the bucket harder to miss for a walking tap that is aimed without
    // regard to it.
    bucket->setScale(2);

    bool ok = false;
    auto out = f.run("tap Exit_Inn\nidle\nexpect scene " + std::to_string(engine::SceneID::INN) + "\n", &ok);
    EXPECT_TRUE(ok) << out;
}

TEST(Player, TheBarScrollsWhileItsButtonIsHeldUntilTheItemShows) {
    // A saved game of fifteen items: the bar comes back scrolled to its end, the apple first.
    std::string items;
    const char* names[] = {"Apple",   "Armadillo", "BlackFabric", "Bucket",  "Corn",
                           "Feather", "Fish",      "FishHook",    "Matches", "Mug",
                           "Pendant", "Scissors",  "Shuriken",    "String",  "Worm"};
    // Each name becomes one JSON object, with a comma before every one but the first. The text
    // must be ready before the fixture is built, which writes the save and starts the game.
    for (const char* n : names)
        items += std::string(items.empty() ? "" : ",") + "{\"className\":\"Item_Inventory_" + n +
                 "\",\"itemName\":\"" + n + "\",\"displayName\":\"" + n + "\",\"description\":\"A " + n +
                 ", as ever.\"}";
    OnFixtureScenes f(
        "{\"format\":\"vandrosk-store\",\"store\":\"ivbiOqkpGGYGO\",\"version\":1,"
        "\"data\":{\"saveExists\":true,\"currentSceneID\":" +
        std::to_string(engine::SceneID::MUSHROOM) + ",\"lastEntranceName\":\"The Gorvash\"," +
        "\"inventoryItems\":[" + items + "]}}");
    bool ok = false;
    auto out = f.run("idle\ntap btnContinue\nidle\nexpect owns Worm\ntap btnInventory\nidle\n", &ok);
    ASSERT_TRUE(ok) << out;
    auto& inventory = *f.game->main->inventory;
    // The drag below needs the bar open, so this is settled first.
    EXPECT_TRUE(inventory.inventoryOnScreen());

    // The apple is at the far end from where the bar stands, so the bar has to be scrolled back
    // before the drag can take hold of it.
    out = f.run("drag Apple Vandrosk\nskip\nidle\n", &ok);  // he says what it is
    EXPECT_TRUE(ok) << out;
    // A tap on a scroll button by name moves the bar a step.
    const double x = inventory.scrollingSection()->x();
    out = f.run("tap btnRight\nidle\n", &ok);
    EXPECT_TRUE(ok) << out;
    EXPECT_LT(inventory.scrollingSection()->x(), x);
}

TEST(Player, ExpectSavedFailsWhenTheGamesLastSaveWasNotWritten) {
    // Set up before the game, so that the message about the failed save is caught and can be
    // checked at the end.
    platform::DebugCapture quiet;
    OnFixtureScenes f;
    bool ok = false;
    // The same check must pass while the folder is in place; only then does the later failure come
    // from the blocked store.
    auto out = f.run("idle\ntap btnNewGame\nidle\ntap Exit_Inn\nidle\nexpect saved\n", &ok);
    ASSERT_TRUE(ok) << out;
    // The data folder is gone and a file stands in its place: the next exit's save cannot be written.
    fs::remove_all(f.store);
    // With a plain file under the folder's name, the folder cannot be made again and no file can
    // be opened below it. The fixture's clean-up removes this file too.
    std::ofstream(f.store) << "not a folder";
    out = f.run("tap Exit_Village\nidle\nexpect scene " + std::to_string(engine::SceneID::MUSHROOM) +
                    "\nexpect saved\n",
                &ok);
    EXPECT_FALSE(ok) << out;
    // The number is 4 because this run counts its own lines: tap, idle, expect scene, expect
    // saved. The text after the last colon is left out, as it gives the cause of the failure.
    EXPECT_NE(out.find("FAIL 4: expect saved: the last save was not written: "), std::string::npos) << out;
    EXPECT_TRUE(quiet.contains("saving ivbiOqkpGGYGO failed")) << out;
}
