/*
 * Plays the sponsor edition past its preloader and compares two records of what it did: the events
 * its tracker collected and the addresses the host was asked to open. An event holds a category,
 * an action and a label. Link clicks put the address into the action, while game events name what
 * happened and may carry an item as label. Both lists grow through a whole test, so the checks
 * look at the last entry or at the complete sequence.
 */
#include <gtest/gtest.h>

#include "../support/EditionRig.h"
#include "editions/sponsor_web/SponsorLinks.h"
#include "engine/util/Orvanel.h"
#include "game/content/Notation.h"

using Event = sponsor_web::LocalAnalyticsTracker::Event;
using sponsor_web::SponsorLinks;

namespace {

struct SponsorGame : rig::Playing {
    // With newGame false the game stays at its title, which the tests of the title's buttons need.
    explicit SponsorGame(bool newGame = true)
        : Playing("sponsor_web", edition_rig::sponsorToTitle, newGame) {}
    // A reference to the tracker's own list, so later calls see new events; the driver keeps the
    // tracker alive.
    std::vector<Event>& events() { return edition_rig::trackerOf(main)->events; }
    // The events of category "Game", in order.
    std::vector<std::string> gameActions() {
        // Joins action and label with a colon, as in "Got item:Apple"; without a label the action
        // stands alone. Link clicks have another category and are left out.
        std::vector<std::string> out;
        for (const auto& e : events())
            if (e.category == "Game") out.push_back(e.label.empty() ? e.action : e.action + ":" + e.label);
        return out;
    }
};

}  // namespace

// One run through new game, item, save, quit, continue and credits, compared as one sequence at
// the end, so an event too many fails as surely as a missing one.
TEST(SponsorDriver, AnalyticsEventsOfARun) {
    SponsorGame g;
    ASSERT_TRUE(g.main);
    g.tapObject("Apple");
    g.settle();
    ASSERT_TRUE(g.owns("Apple"));
    g.dismissLines();
    g.settle();
    // Owned already: the hero says so, and nothing is reported.
    g.main->applyResult("Apple", "Apple", game::content::give("Apple", "Apple", "Item_Inventory_Apple"));
    // Completing the same item twice is reported twice, unlike getting an item that is already
    // owned.
    g.main->applyResult("Apple", "Apple", game::content::completed("Apple"));
    g.main->applyResult("Apple", "Apple", game::content::completed("Apple"));
    g.dismissLines();
    // Through the inn's door (a save), quit, and continue.
    g.tapObject("Exit_Inn");
    g.settle();
    // Stops here if the door was not passed, because the Continue further down needs the save made
    // on the way.
    ASSERT_EQ(g.scene(), engine::SceneID::INN);
    g.host.tap(g.host.find(g.main->settings, "btnSettings"));
    g.settle();
    g.host.tap(g.host.find(g.main->settings, "expand.btnQuit"));
    g.settle();
    g.host.tap(g.main->titleScreen->getChildByName("btnContinue"));
    g.settle();
    ASSERT_TRUE(g.main->inGame);
    // Restored items are no news.
    g.main->applyResult("The Gorvash", "The Gorvash", game::content::gotoCredits());

    // "Got item:Apple" stands here once, although the apple was given a second time and then
    // restored by Continue.
    EXPECT_EQ(g.gameActions(),
              (std::vector<std::string>{"init", "Start new game", "Got item:Apple", "Completed item:Apple",
                                        "Completed item:Apple", "Continue", "Completed"}));
    // Reaching the credits also leaves a mark in the save, not just an event.
    EXPECT_TRUE(engine::Save::flag("completed"));
}

TEST(SponsorDriver, EveryLinkButtonReportsItsClickThenOpens) {
    SponsorGame g(false);
    auto& m = *g.main;
    struct Case {
        const char* what;
        // A function, not a pointer, because some buttons can be reached only after other screens
        // are opened. It runs just before its own tap, and the cases share one game, so their
        // order counts.
        std::function<platform::DisplayObjectPtr()> button;
        std::string address;
    } cases[] = {
        {"the App Store badge", [&] { return g.host.find(m.titleScreen, "appButtons.btnAppstore"); },
         SponsorLinks::APP_STORE_PAGE},
        {"the Google Play badge", [&] { return g.host.find(m.titleScreen, "appButtons.btnGooglePlay"); },
         SponsorLinks::GOOGLE_PLAY_LISTING},
        {"the settings' maker button", [&] { return g.host.find(m.settings, "btnVandrosk"); },
         std::string("http://") + SponsorLinks::MAKER_HOME},
        {"the credits' maker button",
         [&] {
             // Opens the credits from the title first and lets them settle, then looks for the
             // button on them.
             g.host.tap(m.titleScreen->getChildByName("btnCredits"));
             g.settle();
             return g.host.find(m.creditsScreen, "btnVandrosk");
         },
         SponsorLinks::MAKER_HOME_FULL},
        {"the help's walkthrough button",
         [&] {
             // The settings have to be unfolded before Help can be tapped; the help is then the
             // newest dialog, the last in the list.
             g.host.tap(g.host.find(m.settings, "btnSettings"));
             g.settle();
             g.host.tap(g.host.find(m.settings, "expand.btnHelp"));
             g.settle();
             return g.host.find(m.dialogs().back(), "btnWalkthrough");
         },
         std::string("http://") + game::Links::WALKTHROUGH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto button = c.button();
        ASSERT_TRUE(button);
        // Counted after the button has been reached, so that the tap alone accounts for the
        // difference.
        const auto before = g.host.links->opened.size();
        g.host.tap(button);
        ASSERT_EQ(g.host.links->opened.size(), before + 1);
        EXPECT_EQ(g.host.links->opened.back(), c.address);
        // The event carries the very address that was opened, scheme included where there is one.
        EXPECT_EQ(g.events().back(), (Event{"Click Link", c.address, ""}));
    }
    // The social buttons and the walkthrough are wired as in the touch edition, with the tracker.
    for (const char* social :
         {"socialButtons.btnQX", "socialButtons.btnFacebook", "socialButtons.btnTwitter"}) {
        // Sent straight to the button instead of tapped on the stage, so its position and what
        // lies over it do not matter.
        platform::PointerEvent click(platform::PointerEvent::CLICK, 0, 0);
        g.host.find(m.settings, social)->dispatchEvent(click);
        EXPECT_EQ(g.events().back().action, g.host.links->opened.back());
    }
}

TEST(SponsorDriver, ClickingTheSplashReportsTheMakersPageAndTheSplashPlaysOn) {
    rig::Host host(1024, 768, "file:///game/vandrosk", rig::Art::Game, "sponsor_web");
    edition_rig::put(host, "sponsor_web");
    host.run(5.1);
    auto preloader = edition_rig::preloaderOf(host);
    edition_rig::click(host, preloader->preloaderScreen->getChildByName("btnContinue"));
    auto main = editions::driverOf(preloader);
    ASSERT_TRUE(main && main->splash);
    // A bare point on the stage, not a named button: the splash itself takes the click.
    host.tap(500, 300);
    const std::string home = std::string("http://") + SponsorLinks::MAKER_HOME;
    EXPECT_EQ(host.links->opened, std::vector<std::string>{home});
    EXPECT_EQ(edition_rig::trackerOf(main)->events.back(), (Event{"Click Link", home, ""}));
    // One more frame, so that a splash taken down in answer to the click would be gone by now.
    host.clock.tick();
    EXPECT_TRUE(main->splash);
}

TEST(SponsorDriver, NoDonationsAndTheMakerButtonStaysWhileTheSocialButtonsGoInAGame) {
    SponsorGame g(false);
    auto& m = *g.main;
    EXPECT_FALSE(m.iap);
    // The donate button is absent altogether, not merely hidden.
    EXPECT_FALSE(m.settings->getChildByName("btnDonate"));
    // Both are looked up at the title and asked again in the game, so the change seen is in the
    // same objects.
    auto social = m.settings->getChildByName("socialButtons");
    auto maker = m.settings->getChildByName("btnVandrosk");
    EXPECT_TRUE(social->visible());
    g.startNewGame();
    EXPECT_FALSE(social->visible());
    EXPECT_TRUE(maker->visible());
    // Starting a game in this edition leaves the connection flag unset.
    EXPECT_FALSE(engine::Orvanel::orvaConnected);
}
