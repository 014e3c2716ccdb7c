#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "../../game/support/FixtureContent.h"
#include "apps/vandrosk-play/HeadlessGame.h"
#include "apps/vandrosk-play/Player.h"
#include "engine/scene/SceneItem.h"
#include "platform/display/Shape.h"
#include "platform/time/Random.h"

namespace {

namespace fs = std::filesystem;

// The headless game on the driver's fixture art, its store in a fresh folder.
struct Playing {
    Playing() {
        store = fs::temp_directory_path() / ("vandrosk-player-" + std::to_string(::getpid()));
        fs::remove_all(store);
        fs::create_directories(store);
        play::HeadlessGame::Options o;
        o.storeFolder = store.string();
        o.assetFolder = std::string(VANDROSK_TEST_FIXTURES) + "/game";
        game = std::make_unique<play::HeadlessGame>(o);
        game->start();
        player = std::make_unique<play::Player>(*game);
    }
    ~Playing() {
        player.reset();
        game.reset();
        fs::remove_all(store);
    }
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

}  // namespace

TEST(Player, TapsButtonsThroughTheStageAndChecksScreens) {
    Playing p;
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
    EXPECT_TRUE(p.game->main->settingsShowing);
}

TEST(Player, FailuresSayWhyAndTheCountSaysHowMany) {
    Playing p;
    bool ok = true;
    auto out = p.run(
        "idle\n"
        "tap btnNowhere\n"
        "expect screen credits\n"
        "expect hidden btnNewGame\n"
        "wait soon\n"
        "fly away\n",
        &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(out.find("FAIL 2: tap btnNowhere: no \"btnNowhere\" here"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL 3: expect screen credits: the screen is title"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL 4: expect hidden btnNewGame: btnNewGame is visible"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL 5: wait soon: wait takes seconds"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL 6: fly away: unknown command \"fly\""), std::string::npos) << out;
    EXPECT_NE(out.find("1 passed, 5 failed"), std::string::npos) << out;
}

TEST(Player, AHiddenButtonCannotBeTapped) {
    Playing p;
    auto out = p.run("idle\ntap expand.btnQuit\n");
    EXPECT_NE(out.find("FAIL 2: tap expand.btnQuit: \"expand.btnQuit\" is hidden"), std::string::npos) << out;
}

TEST(Player, IdleWaitsForTheSplashAndTapAtPixelsReachesTheStage) {
    Playing p;
    EXPECT_FALSE(p.player->settled());
    auto out = p.run("idle\ntap 500 320\nexpect screen game\n");
    EXPECT_NE(out.find("3 passed, 0 failed"), std::string::npos) << out;
}

TEST(Player, ASeedMakesTheRunsRandomChoicesRepeatable) {
    auto draw = [](std::uint64_t seed) {
        play::HeadlessGame::Options o;
        o.storeFolder = (fs::temp_directory_path() / "vandrosk-seed").string();
        o.assetFolder = std::string(VANDROSK_TEST_FIXTURES) + "/game";
        o.seeded = true;
        o.seed = seed;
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
    fs::create_directories(shots);
    play::HeadlessGame::Options o;
    o.storeFolder = store.string();
    o.firstArt = {std::string(VANDROSK_TEST_FIXTURES) + "/game/scenes"};
    o.seeded = true;
    o.seed = 5;
    std::ostringstream out;
    bool ok = false;
    {
        play::HeadlessGame game(o);
        game.start(rig::fixtureContent());
        play::Player player(game, shots.string());
        std::ifstream in(std::string(VANDROSK_TEST_FIXTURES) +
                         "/../apps/vandrosk-play/scripts/new-game-quit-continue.play");
        ASSERT_TRUE(in);
        ok = player.runScript(play::Script::parse(in), out);
    }
    EXPECT_TRUE(ok) << out.str();
    EXPECT_TRUE(fs::exists(shots / "inn.png"));
    EXPECT_GT(fs::file_size(shots / "inn.png"), 1000u);
    fs::remove_all(store);
}

TEST(Player, ATapLandsOnTheObjectAndNotOnADecorationThatLetsTapsThrough) {
    const fs::path store = fs::temp_directory_path() / ("vandrosk-glow-" + std::to_string(::getpid()));
    fs::remove_all(store);
    fs::create_directories(store);
    play::HeadlessGame::Options o;
    o.storeFolder = store.string();
    o.firstArt = {std::string(VANDROSK_TEST_FIXTURES) + "/game/scenes"};
    o.seeded = true;
    play::HeadlessGame game(o);
    game.start(rig::fixtureContent());
    play::Player player(game);
    std::ostringstream out;
    ASSERT_TRUE(player.runScript(play::Script::parseText("idle\ntap btnNewGame\nidle\n"), out)) << out.str();

    // A glow three times the apple's size beside it, on the side with more room, that takes no
    // taps: a tap on it reaches the ground and walks the hero there.
    auto apple =
        std::dynamic_pointer_cast<platform::Container>(game.main->getSceneItemFromName("Apple")->itemClip);
    ASSERT_TRUE(apple);
    auto b = apple->getBounds(apple.get());
    const bool roomOnTheRight = apple->getBounds(game.stage.get()).x < game.stage->stageWidth() / 2.0;
    auto glow = std::make_shared<platform::Container>();
    glow->setMouseEnabled(false);
    auto light = std::make_shared<platform::Shape>();
    light->graphics().beginFill(0xFFEE88, 0.5);
    light->graphics().drawRect(roomOnTheRight ? b.right() : b.x - 3 * b.width, b.y, 3 * b.width, b.height);
    glow->addChild(light);
    apple->addChild(glow);

    ASSERT_TRUE(player.runScript(play::Script::parseText("tap Apple\n"), out)) << out.str();
    auto* target = game.stage->targetAt(game.stage->pointerX(), game.stage->pointerY());
    EXPECT_TRUE(apple->contains(target));
    EXPECT_TRUE(player.runScript(play::Script::parseText("idle\nexpect owns Apple\n"), out)) << out.str();
    fs::remove_all(store);
}
