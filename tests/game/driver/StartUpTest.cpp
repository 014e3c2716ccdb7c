/*
 * Starts the game on a test host whose stage, clock, sound, links and save device can be steered
 * and inspected, and follows it from the splash to the title. The letterbox tests compare the main
 * clip's scale and position with the visible edges held in ScreenSizes; the others cover taps,
 * music, focus and the save store. What a test plants on the device, such as a damaged save, has
 * to be there before startToTitle, since the title already reports it.
 */
#include <gtest/gtest.h>

#include "../support/DriverRig.h"
#include "engine/util/ScreenSizes.h"
#include "game/Links.h"
#include "platform/display/TextField.h"

using engine::ScreenSizes;

// The scale is the stage height over 768, whatever the width, and the 1024 wide design is centred.
// On 768x1024 the scale is 1.333, so the design is 1365.33 wide and x is -298.67. Divided by the
// scale that puts the left edge at 224, and the visible 768 / 1.333 = 576 units put the right edge
// at 800.
TEST(StartUp, LetterboxForWideTallAndPortraitStages) {
    struct Case {
        int w, h;
        // x is in stage pixels but left and right are in design units, so at scale 2 an x of 342
        // goes with a left edge of -171.
        double scale, x, left, right;
    };
    const Case cases[] = {
        {1024, 768, 1, 0, 0, 1024},
        {1366, 768, 1, 171, -171, 1195},
        {2732, 1536, 2, 342, -171, 1195},  // twice as high and twice as wide: same edges
        {768, 1024, 1024.0 / 768, (768 - 1024 * 1024.0 / 768) / 2, 224, 800},
        {1024, 1024, 1024.0 / 768, (1024 - 1024 * 1024.0 / 768) / 2, 128, 896},
    };
    for (const auto& c : cases) {
        rig::Host host(c.w, c.h);
        auto main = host.startToTitle();
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(ScreenSizes::scaleFactor, c.scale, 1e-9);
        EXPECT_NEAR(main->scaleX(), c.scale, 1e-9);
        EXPECT_NEAR(main->scaleY(), c.scale, 1e-9);
        EXPECT_NEAR(main->x(), c.x, 1e-9);
        EXPECT_EQ(main->y(), 0);
        EXPECT_NEAR(ScreenSizes::topOfScreen, 0, 1e-9);
        EXPECT_NEAR(ScreenSizes::bottomOfScreen, 768, 1e-9);
        EXPECT_NEAR(ScreenSizes::leftOfScreen, c.left, 1e-9);
        EXPECT_NEAR(ScreenSizes::rightOfScreen, c.right, 1e-9);
        // The settings panel sits at the visible top-left corner, its social buttons at the right edge.
        EXPECT_NEAR(main->settings->x(), c.left, 1e-9);
        // The buttons are placed inside the panel, which itself starts at the left edge, so their
        // x is the whole visible width: 1195 + 171 = 1366 on the second stage.
        EXPECT_NEAR(main->settings->getChildByName("socialButtons")->x(), c.right - c.left, 1e-9);
    }
}

TEST(StartUp, ResizeMovesTheLetterboxAndThePanel) {
    rig::Host host(1024, 768);
    auto main = host.startToTitle();
    // The title is already up, so the layout has to be done again. The scale becomes 900 / 768 =
    // 1.171875, the design 1200 pixels wide with 200 left on each side, and the left edge -200 /
    // 1.171875, about -170.67.
    host.stage->setSize(1600, 900);
    EXPECT_NEAR(main->scaleX(), 900.0 / 768, 1e-9);
    EXPECT_NEAR(ScreenSizes::leftOfScreen, -(1600 - 1024 * 900.0 / 768) / 2 / (900.0 / 768), 1e-9);
    EXPECT_NEAR(main->settings->x(), ScreenSizes::leftOfScreen, 1e-9);
}

TEST(StartUp, SplashPlaysToItsEndThenTheTitleShowsWithItsMusic) {
    rig::Host host;
    auto main = host.start();
    EXPECT_EQ(host.stage->scaleMode(), platform::StageScaleMode::NoScale);
    EXPECT_EQ(host.stage->align(), platform::StageAlign::TopLeft);
    EXPECT_EQ(host.stage->inputMode(), platform::InputMode::TouchPoint);
    ASSERT_TRUE(main->splash);
    EXPECT_EQ(main->splash->parent(), main.get());
    EXPECT_FALSE(main->titleScreen) << "nothing is built before the splash ends";

    // A tap on the splash opens the maker's page and does not shorten it.
    host.tap(500, 300);
    ASSERT_EQ(host.links->opened.size(), 1u);
    EXPECT_EQ(host.links->opened[0], std::string("http://") + game::Links::MAKER_HOME);
    host.clock.runFrames(5);
    ASSERT_TRUE(main->splash);
    // The main clip drops its pointer when the splash ends; this copy keeps the clip alive so that
    // its parent and its playing can still be checked.
    auto splash = main->splash;
    auto inner = std::static_pointer_cast<platform::Clip>(splash->getChildByName("inner"));

    host.clock.runFrames(10);
    EXPECT_FALSE(main->splash);
    EXPECT_EQ(splash->parent(), nullptr);
    EXPECT_FALSE(splash->isPlaying());
    EXPECT_FALSE(inner->isPlaying()) << "nested clips are stopped too";
    ASSERT_TRUE(main->titleScreen);
    EXPECT_EQ(main->currentScreen, main->titleScreen);
    EXPECT_EQ(main->titleScreen->parent(), main.get());
    EXPECT_EQ(main->getChildAt(main->numChildren() - 1), main->settings) << "the panel stays on top";
    EXPECT_TRUE(host.playing("MainTheme_Loop"));
    // No save yet: Continue is drawn darker.
    EXPECT_EQ(main->titleScreen->getChildByName("btnContinue")->colorTransform().redOffset, -100);
    EXPECT_FALSE(engine::Orvanel::orvaConnected);
}

// The third argument is the address the game is loaded from. The connection depends on it: the
// splash test gives none and expects orvaConnected to stay false.
TEST(StartUp, LoadedFromThePortalConnectsTheStatisticsFirst) {
    rig::Host host(1024, 768, std::string("https://") + engine::Orvanel::PORTAL_HOST + "/games/vandrosk");
    auto main = host.startToTitle();
    EXPECT_TRUE(engine::Orvanel::orvaConnected);
    EXPECT_EQ(main->currentScreen, main->titleScreen);
}

TEST(StartUp, FocusSilencesEverythingAndGoingAwayWritesTheStore) {
    rig::Host host;
    auto main = host.startToTitle();
    // With the effects switched on, muted() has to stay false below, so the silence must come from
    // the output volume.
    engine::Save::data()["effectsMuted"] = false;
    host.stage->setActive(false);
    EXPECT_EQ(host.sound.outputVolume(), 0);
    EXPECT_FALSE(host.sound.muted()) << "the effects switch's mute is a separate thing";
    EXPECT_EQ(host.device->device.count(engine::Save::STORE_NAME), 1u)
        << "settings survive a close without an exit";
    host.stage->setActive(true);
    EXPECT_EQ(host.sound.outputVolume(), 1);
}

TEST(StartUp, AFailedWriteIsShownAndTheGameGoesOn) {
    rig::Host host;
    auto main = host.startToTitle();
    // Writes fail only from here on, so the start itself is not disturbed.
    host.device->failWrites = true;
    // flushStore both returns the failure and puts up the message, so a caller need not show one.
    EXPECT_FALSE(main->flushStore());
    ASSERT_TRUE(main->message);
    EXPECT_EQ(main->message->parent(), main.get());
    host.run(6);
    EXPECT_FALSE(main->message) << "the message goes by itself";
    host.device->failWrites = false;
    // The earlier message has gone by now, so one seen after this write would be new.
    EXPECT_TRUE(main->flushStore());
    EXPECT_FALSE(main->message);
}

// A save that cannot be read is put aside and Continue stays dark: the title says why, once, and
// where the old file went.
TEST(StartUp, TheTitleSaysOnceWhereAnUnreadableSaveWasKept) {
    // The message names a place as "memory:" and the store's key; a save that was moved has
    // ".unreadable" added, one that could not be moved keeps the plain key.
    const std::string kept = std::string("memory:") + engine::Save::STORE_NAME + ".unreadable";
    const std::string left = std::string("memory:") + engine::Save::STORE_NAME;
    const struct {
        const char* what;
        const char* saved;  // nullptr: nothing saved
        bool canMoveIt;
        std::string says;  // "": no message
    } cases[] = {
        {"nothing saved", nullptr, true, ""},
        {"a save cut short", "{\"format\": \"vandrosk-st", true, kept},
        {"a save that cannot be moved either", "not a save at all", false, left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rig::Host host;
        // The save is planted before the game starts, because it is read on the way to the title.
        if (c.saved) host.device->device[engine::Save::STORE_NAME] = c.saved;
        host.device->failSetAside = !c.canMoveIt;
        auto main = host.startToTitle();
        if (c.says.empty()) {
            EXPECT_FALSE(main->message);
            continue;
        }
        ASSERT_TRUE(main->message);
        auto text = std::dynamic_pointer_cast<platform::TextField>(main->message->getChildAt(0));
        ASSERT_TRUE(text);
        EXPECT_NE(text->text().find(c.says), std::string::npos) << text->text();
        EXPECT_EQ(main->titleScreen->getChildByName("btnContinue")->colorTransform().redOffset, -100);
        host.run(6);
        EXPECT_FALSE(main->message) << "it goes by itself";
        // Going to the credits and back shows the title a second time, which must not bring the
        // message back.
        host.tap(main->titleScreen->getChildByName("btnCredits"));
        host.tap(main->creditsScreen->getChildByName("btnBack"));
        EXPECT_FALSE(main->message) << "said once";
    }
    // On the web the places are keys of the page's storage, which mean nothing to a player.
    for (const char* movedTo : {"vbq.unreadable", ""}) {
        // The moved key begins with the plain one, so a single search for "vbq" rules out both.
        const std::string web = game::Main::unusableSaveMessage(movedTo, "vbq", true);
        EXPECT_EQ(web.find("vbq"), std::string::npos) << web;
    }
}
