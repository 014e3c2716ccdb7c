/*
 * Plays through the title, settings, credits, help and confirmation screens as a player would,
 * with taps on a simulated host. A test starts its own host, finds buttons by name or dotted path,
 * taps them and runs the clock, then compares screens, stored flags, sounds and opened links.
 * Stored values that should affect set-up must be written before startToTitle(); changes made
 * later are seen when a screen refreshes. Movements and fades need time on the host's clock before
 * their end state can be checked.
 */
#include <gtest/gtest.h>

#include "../support/DriverRig.h"
#include "game/Links.h"

using engine::Save;

namespace {
// Gives access to frame labels and named children. The result is null when the object is not a
// Clip, so check it where the type is in doubt.
platform::ClipPtr clip(const platform::DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<platform::Clip>(o);
}
}  // namespace

TEST(Screens, SettingsPanelOpensAndClosesWithItsSwitches) {
    rig::Host host;
    auto main = host.startToTitle();
    auto expand = host.find(main->settings, "expand");
    EXPECT_FALSE(expand->visible());

    host.tap(host.find(main->settings, "btnSettings"));
    EXPECT_TRUE(main->settingsShowing);
    EXPECT_TRUE(expand->visible());
    // Enough time for the whole slide. The panel rests at y = 0 when open and at y = -320 when
    // closed.
    host.run(0.8);
    EXPECT_NEAR(expand->y(), 0, 1e-9);
    EXPECT_EQ(host.plays("SettingsToggle_Sound"), 1);

    // Effects: the switch stores the flag, mutes everything and shows "off"; again undoes it.
    auto mute = clip(host.find(main->settings, "expand.btnMuteEffects"));
    host.tap(mute);
    EXPECT_TRUE(Save::flag("effectsMuted"));
    EXPECT_TRUE(host.sound.muted());
    EXPECT_EQ(mute->currentFrameLabel(), "off");
    host.tap(mute);
    EXPECT_FALSE(Save::flag("effectsMuted"));
    EXPECT_FALSE(host.sound.muted());
    EXPECT_EQ(mute->currentFrameLabel(), "on");

    // The labels of the two switches run opposite ways: a set "hints" flag shows "on", while a set
    // "effectsMuted" flag shows "off", because that label tells whether effects are heard.
    auto hints = clip(host.find(main->settings, "expand.btnHints"));
    host.tap(hints);
    EXPECT_TRUE(Save::flag("hints"));
    EXPECT_EQ(hints->currentFrameLabel(), "on");
    host.tap(hints);
    EXPECT_FALSE(Save::flag("hints"));
    EXPECT_EQ(hints->currentFrameLabel(), "off");

    host.tap(host.find(main->settings, "btnSettings"));
    host.run(0.8);
    EXPECT_FALSE(main->settingsShowing);
    // The panel is hidden as well as moved away once the closing slide has ended.
    EXPECT_FALSE(expand->visible());
    EXPECT_NEAR(expand->y(), -320, 1e-9);
}

// A press while the panel is still turning sends it back the other way from where it is, and the
// movement it interrupted never finishes (a closing one would hide the panel it no longer closes).
TEST(Screens, TheSettingsPanelTurnsBackMidWay) {
    for (bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "opened, then closed mid-way" : "closed, then opened mid-way");
        rig::Host host;
        auto main = host.startToTitle();
        auto expand = host.find(main->settings, "expand");
        auto button = host.find(main->settings, "btnSettings");
        auto press = [&] { host.tap(button); };
        // The closing case first needs a panel that is fully open, so it is opened and given a
        // second to come to rest.
        if (!opening) {
            press();
            host.run(1);
        }
        press();
        // Stops part of the way through the slide. The two strict comparisons below make sure that
        // the panel is at neither end, otherwise the second press would not interrupt anything.
        host.run(0.35);
        const double y = expand->y();
        EXPECT_GT(y, -320);
        EXPECT_LT(y, 0);
        press();
        // After one tick the panel may have moved by less than 40. A jump to one end before
        // turning back would show here: from -160, for example, either end is 160 away.
        host.clock.tick();
        EXPECT_NEAR(expand->y(), y, 40) << "it goes back from where it was";
        host.run(1);
        // Two presses cancel out, so the panel ends as it began: closed, at -320 and hidden in the
        // opening case, open at 0 in the other.
        EXPECT_EQ(main->settingsShowing, !opening);
        EXPECT_NEAR(expand->y(), opening ? -320 : 0, 1e-9);
        EXPECT_EQ(expand->visible(), !opening);
    }
}

TEST(Screens, StoredMuteIsAppliedAtSetUpAndEffectsStaySilent) {
    rig::Host host;
    // Written before the start, because set-up is what reads the flag and applies it to the sound
    // and to the switch's label.
    Save::data()["effectsMuted"] = true;
    auto main = host.startToTitle();
    EXPECT_TRUE(host.sound.muted());
    EXPECT_EQ(clip(host.find(main->settings, "expand.btnMuteEffects"))->currentFrameLabel(), "off");
    host.tap(host.find(main->settings, "btnSettings"));
    EXPECT_EQ(host.plays("SettingsToggle_Sound"), 0) << "no effect starts while effects are muted";
}

TEST(Screens, CreditsAndBackAndTheCrossPromotionLinks) {
    rig::Host host;
    auto main = host.startToTitle();
    host.tap(main->titleScreen->getChildByName("btnCredits"));
    EXPECT_EQ(main->currentScreen, main->creditsScreen);
    // The title is taken out of the display tree, not just covered by the credits.
    EXPECT_EQ(main->titleScreen->parent(), nullptr);
    host.tap(main->creditsScreen->getChildByName("btnZipplet"));
    // Stops the test here if no link was opened, since back() on an empty list is undefined.
    ASSERT_FALSE(host.links->opened.empty());
    EXPECT_EQ(host.links->opened.back(), game::Links::OTHER_GAMES[2].storeListing);
    host.tap(main->creditsScreen->getChildByName("btnBack"));
    EXPECT_EQ(main->currentScreen, main->titleScreen);
}

TEST(Screens, ContinueWithoutASaveDoesNothingNotEvenTheSound) {
    rig::Host host;
    auto main = host.startToTitle();
    // The store holds no save at this point, so the tap must change neither the screen nor inGame.
    host.tap(main->titleScreen->getChildByName("btnContinue"));
    EXPECT_EQ(main->currentScreen, main->titleScreen);
    EXPECT_FALSE(main->inGame);
    EXPECT_EQ(host.plays("Click_Sound"), 0);
}

TEST(Screens, NewGameOverASaveAsksFirst) {
    rig::Host host;
    // Three entries that the cancelled attempt must leave alone and the confirmed one must clear.
    Save::data()["saveExists"] = true;
    Save::data()["effectsMuted"] = true;
    Save::data()["completed"] = true;
    auto main = host.startToTitle();
    // A red offset of 0 is the look of Continue when there is a save to continue.
    EXPECT_EQ(main->titleScreen->getChildByName("btnContinue")->colorTransform().redOffset, 0);

    // Back returns to the title and leaves the store alone.
    host.tap(main->titleScreen->getChildByName("btnNewGame"));
    auto confirm = clip(main->currentScreen);
    ASSERT_TRUE(confirm);
    EXPECT_NE(confirm, main->titleScreen);
    host.tap(confirm->getChildByName("btnBack"));
    EXPECT_EQ(main->currentScreen, main->titleScreen);
    EXPECT_TRUE(Save::flag("saveExists"));

    // Confirming clears the whole store, settings included, and starts a game; the mute stays on.
    host.tap(main->titleScreen->getChildByName("btnNewGame"));
    // The confirmation screen has a btnContinue of its own, so it is looked up in the current
    // screen and not in the title.
    host.tap(clip(main->currentScreen)->getChildByName("btnContinue"));
    EXPECT_TRUE(main->inGame);
    EXPECT_EQ(main->currentScreen, main->gameScreen);
    EXPECT_FALSE(Save::flag("saveExists"));
    EXPECT_FALSE(Save::flag("completed"));
    EXPECT_FALSE(Save::flag("effectsMuted"));
    // Stored flag and live sound part ways here: the flag is cleared with the store, but the sound
    // keeps the mute that was applied at set-up.
    EXPECT_TRUE(host.sound.muted());
    // Presence is checked as well as value: the entry is written again as false after the store
    // was cleared, not merely absent.
    ASSERT_TRUE(Save::data().contains("hints"));
    EXPECT_FALSE(Save::flag("hints"));
}

TEST(Screens, NewGameWithoutASaveStartsAtOnceAndResetsTheTutorial) {
    rig::Host host;
    // Left over from an earlier game, so that the false value below can be told from an untouched
    // one.
    Save::data()["itemTutorial"] = true;
    auto main = host.startToTitle();
    host.tap(main->titleScreen->getChildByName("btnNewGame"));
    EXPECT_TRUE(main->inGame);
    EXPECT_EQ(main->currentScreen, main->gameScreen);
    ASSERT_TRUE(Save::data().contains("itemTutorial"));
    EXPECT_FALSE(Save::flag("itemTutorial"));
    EXPECT_FALSE(host.find(main->settings, "socialButtons")->visible()) << "hidden while a game runs";
}

TEST(Screens, HelpBlocksTheGameUntilBack) {
    rig::Host host;
    auto main = host.startToTitle();
    host.tap(host.find(main->settings, "btnSettings"));
    host.run(0.8);
    host.tap(host.find(main->settings, "expand.btnHelp"));
    // Guards the index on the next line.
    ASSERT_EQ(main->dialogs().size(), 1u);
    auto help = clip(main->dialogs()[0]);
    // While help is up, the overlay flag is set and the settings panel is hidden; Back has to undo
    // both.
    EXPECT_TRUE(main->overlayOnScreen);
    EXPECT_FALSE(main->settings->visible());
    host.tap(help->getChildByName("btnWalkthrough"));
    EXPECT_EQ(host.links->opened.back(), std::string("http://") + game::Links::WALKTHROUGH);
    host.tap(help->getChildByName("btnBack"));
    EXPECT_TRUE(main->dialogs().empty());
    EXPECT_FALSE(main->overlayOnScreen);
    EXPECT_TRUE(main->settings->visible());
}

TEST(Screens, QuitOnlyDuringAGameAndBackToTheTitleWithMusic) {
    rig::Host host;
    auto main = host.startToTitle();
    host.tap(host.find(main->settings, "btnSettings"));
    host.run(0.8);
    host.tap(host.find(main->settings, "expand.btnQuit"));
    EXPECT_EQ(main->currentScreen, main->titleScreen) << "outside a game Quit does nothing";
    EXPECT_TRUE(main->settingsShowing);

    // The panel was left open by the ignored Quit and stays open as the game starts, so Quit can
    // be tapped below without opening it again.
    host.tap(main->titleScreen->getChildByName("btnNewGame"));
    host.run(2);
    EXPECT_FALSE(host.playing("MainTheme_Loop")) << "the music fades out when a game starts";
    host.tap(host.find(main->settings, "expand.btnQuit"));
    EXPECT_FALSE(main->inGame);
    EXPECT_EQ(main->currentScreen, main->titleScreen);
    EXPECT_TRUE(host.playing("MainTheme_Loop"));
    EXPECT_FALSE(main->settingsShowing) << "Quit closes the panel";
    EXPECT_TRUE(host.find(main->settings, "socialButtons")->visible());
}

// The title music fades for a second when a game starts: a Quit during the fade, or at any later
// moment, brings it back at full volume, one copy of it.
TEST(Screens, AfterAQuitAtAnyMomentTheTitleMusicPlaysOnce) {
    // A quit right at the start of the fade, two during it and one after its end.
    for (double after : {0.0, 0.3, 0.9, 1.5}) {
        SCOPED_TRACE(after);
        rig::Host host;
        auto main = host.startToTitle();
        host.tap(main->titleScreen->getChildByName("btnNewGame"));
        host.run(after);
        // No time passes between opening the panel and tapping Quit, so the delay before the quit
        // is exactly the one from the list.
        host.tap(host.find(main->settings, "btnSettings"));
        host.tap(host.find(main->settings, "expand.btnQuit"));
        ASSERT_FALSE(main->inGame);
        // Gives a fade that was still running time to finish, so that one which wrongly went on
        // would show in the volume.
        host.run(3);
        // Collects the volume of each channel that still plays the title track. One copy at full
        // volume gives {1}; a second copy would give two entries, and a silent title an empty
        // list.
        std::vector<double> live;
        for (const auto& c : host.out->callsOf("play"))
            if (c.label == "MainTheme_Loop" && host.out->alive(c.channel))
                live.push_back(host.out->channelVolume(c.channel));
        EXPECT_EQ(live, std::vector<double>{1});
    }
}

TEST(Screens, GotoScreenOfTheShownScreenDoesNothingButRefreshesContinue) {
    rig::Host host;
    auto main = host.startToTitle();
    int calls = 0;
    // Set after the title was built, so Continue can only get its new look from the gotoScreen
    // call below.
    Save::data()["saveExists"] = true;
    main->gotoScreen(main->titleScreen, [&] { ++calls; });
    // The callback is dropped, not called at once, when the requested screen is already showing.
    // Callers must not rely on it in that case.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(main->titleScreen->getChildByName("btnContinue")->colorTransform().redOffset, 0);
}

// The error screen of a failed donation leaves the panel usable; quitting the game from it brings
// the title in beneath it, and the error still shows until its Back.
TEST(Screens, AnErrorThatIsUpStaysAboveTheTitleWhenTheGameIsQuit) {
    rig::Host host;
    // Makes the product request fail, which is what brings up the error screen after the donate
    // button is tapped.
    host.billing->settings.products = game::StandInBillingService::Outcome::Fail;
    auto main = host.startToTitle();
    host.tap(main->titleScreen->getChildByName("btnNewGame"));
    host.run(2);
    host.tap(main->settings->getChildByName("btnDonate"));
    // Time for the failure to arrive and its dialog to open; the assertion below also guards the
    // index that follows it.
    host.run(1);
    ASSERT_EQ(main->dialogs().size(), 1u);
    auto error = main->dialogs()[0];
    ASSERT_TRUE(main->settings->visible());
    host.tap(host.find(main->settings, "btnSettings"));
    host.run(0.8);
    host.tap(host.find(main->settings, "expand.btnQuit"));
    host.run(1);
    EXPECT_EQ(main->currentScreen, main->titleScreen);
    // A higher child index is drawn on top, so the error must have a greater one than the title
    // that was just brought in.
    EXPECT_GT(main->getChildIndex(error.get()), main->getChildIndex(main->titleScreen.get()));
    // Checks the same from the player's side: the object found at the middle of the error must
    // belong to it. With bounds at x = 100 and a width of 200, the point tested is at x = 200.
    auto back = error->getBounds(host.stage.get());
    EXPECT_TRUE(std::static_pointer_cast<platform::Container>(error)->contains(
        host.stage->targetAt(back.x + back.width / 2, back.y + back.height / 2)));
    host.tap(host.find(error, "btnBack"));
    EXPECT_TRUE(main->dialogs().empty());
    EXPECT_EQ(error->parent(), nullptr);
}
