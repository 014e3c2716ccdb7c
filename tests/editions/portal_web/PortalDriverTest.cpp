/*
 * Drives the portal edition through a simulated host: start-up, outgoing links, button visibility,
 * and the awards given for items and for the ending. Tests of menus and play start from
 * PortalGame, which runs up to the title or into a new game, then tap buttons or apply results and
 * read what was recorded. The start-up tests build the host themselves, because they must look at
 * the state before the title exists. The portal's services are reached through static accessors,
 * so a test that listens to them has to unregister before it ends.
 */
#include <gtest/gtest.h>

#include "../support/EditionRig.h"
#include "editions/portal_web/Awards.h"
#include "editions/portal_web/PortalCommon.h"
#include "editions/portal_web/PortalLinks.h"
#include "engine/util/Orvanel.h"
#include "engine/util/ScreenSizes.h"
#include "game/Links.h"
#include "game/content/Notation.h"
#include "platform/host/DebugOutput.h"
#include "portal_sdk/contract/AwardData.h"
#include "portal_sdk/contract/GameManager.h"
#include "portal_sdk/contract/GameServices.h"
#include "portal_sdk/contract/TelvarinAPI.h"
#include "portal_sdk/events/ServiceEvents.h"

using portal_sdk::GameManagerEvent;
using portal_sdk::TelvarinAPI;
using portal_web::PortalLinks;

namespace {

rig::Host portalHost(const std::string& url = "file:///game/vandrosk") {
    return rig::Host(1024, 768, url, rig::Art::Game, "portal_web");
}

// The awards that the portal's services answered, in order.
struct AwardsHeard {
    std::vector<std::uint32_t> ids;
    AwardsHeard() {
        TelvarinAPI::services()->addEventListener(
            portal_sdk::AwardsEvent::SUCCESS, portal_sdk::listenerOf(this, [this](platform::Event& e) {
                if (auto award = static_cast<portal_sdk::AwardsEvent&>(e).data().as<portal_sdk::AwardData>())
                    ids.push_back(award->id());
            }));
    }
    // The services outlive this object and the handler holds its address, so the handler must go
    // first. The listener is identified by its owner, so a null handler is enough to find it.
    ~AwardsHeard() {
        TelvarinAPI::services()->removeEventListener(portal_sdk::AwardsEvent::SUCCESS,
                                                     portal_sdk::listenerOf(this, nullptr));
    }
};

struct PortalGame : rig::Playing {
    // With newGame false the rig stops at the title, where the tests of links and menus begin.
    explicit PortalGame(bool newGame = true) : Playing("portal_web", edition_rig::portalToTitle, newGame) {}
    platform::DisplayObjectPtr portalButton() { return main->settings->getChildByName("btn_Telvarin"); }
};

}  // namespace

TEST(PortalDriver, NothingShowsUntilTheGameManagerIsReadyThenTheTitleWithItsMusic) {
    auto host = portalHost();
    auto top = edition_rig::put(host, "portal_web");
    auto main = std::dynamic_pointer_cast<portal_web::Main>(top);
    ASSERT_TRUE(main);
    EXPECT_TRUE(TelvarinAPI::ready()) << "the manager was initialised at start-up";
    EXPECT_FALSE(main->splash) << "no splash in this edition";
    // The stage grows from 1024 to 1366 at the same height, so the 342 extra units are split
    // between both sides: (1024 - 1366) / 2 = -171.
    host.stage->setSize(1366, 768);
    EXPECT_NEAR(engine::ScreenSizes::leftOfScreen, -171, 1e-9) << "a resize only moves the letterbox";
    // At 30 frames a second 7 frames are 233 ms, still too early, and 9 are 300 ms, so the ready
    // event must come between the two.
    host.clock.runFrames(7);  // 233 ms
    EXPECT_FALSE(main->titleScreen);
    EXPECT_EQ(main->numChildren(), 0);
    EXPECT_TRUE(main->waitingForPortal());
    host.clock.runFrames(2);
    ASSERT_TRUE(main->titleScreen);
    EXPECT_EQ(main->currentScreen, main->titleScreen);
    EXPECT_TRUE(host.playing("MainTheme_Loop"));
    EXPECT_NEAR(main->settings->x(), -171, 1e-9) << "the title is laid out for the stage as it is";
    EXPECT_FALSE(TelvarinAPI::hasEventListener(GameManagerEvent::GAME_READY)) << "heard once";

    // A second ready event builds nothing twice.
    auto title = main->titleScreen;
    GameManagerEvent again(GameManagerEvent::GAME_READY);
    portal_sdk::TelvarinGameManager().dispatchEvent(again);
    EXPECT_EQ(main->titleScreen, title);
}

TEST(PortalDriver, AGameManagerThatNeverAnswersStillLetsThePlayerIn) {
    auto host = portalHost();
    // The capture must exist before the wait, since the timeout is reported as debug output while
    // the clock runs.
    platform::DebugCapture debug;
    auto main = std::dynamic_pointer_cast<portal_web::Main>(edition_rig::put(host, "portal_web"));
    // Stands for a portal whose ready event never comes.
    TelvarinAPI::removeEventListener(
        GameManagerEvent::GAME_READY,
        portal_sdk::listenerKey<&portal_web::Main::handleGameManagerReady>(main.get()));
    // One second short of the limit nothing shows; 1.1 more seconds pass it by a tenth.
    host.run(portal_web::Main::READY_TIMEOUT_SECONDS - 1);
    EXPECT_FALSE(main->titleScreen);
    host.run(1.1);
    ASSERT_TRUE(main->titleScreen);
    EXPECT_EQ(main->currentScreen, main->titleScreen);
    ASSERT_TRUE(main->message);
    EXPECT_TRUE(debug.contains("gamemanager_game_ready"));
    auto title = main->titleScreen;
    GameManagerEvent late(GameManagerEvent::GAME_READY);
    portal_sdk::TelvarinGameManager().dispatchEvent(late);
    EXPECT_EQ(main->titleScreen, title) << "a late answer builds nothing again";
}

TEST(PortalDriver, LinksGetASchemeOnlyWhenTheyHaveNone) {
    // A colon alone does not make a scheme: mailto counts as one, but a host with a port does not,
    // and neither does a scheme inside the query. An empty address gets the bare prefix.
    struct Case {
        const char* address;
        const char* opened;
    } cases[] = {
        {"www.telvarin.example/games", "http://www.telvarin.example/games"},
        {"http://www.qx-games.example/", "http://www.qx-games.example/"},
        {"https://secure.example/", "https://secure.example/"},
        {"market://details?id=com.example.vandrosk", "market://details?id=com.example.vandrosk"},
        {"mailto:crew@qx-games.example", "mailto:crew@qx-games.example"},
        {"", "http://"},
        // No scheme, whatever the rest of the address holds.
        {"www.x.example/?back=http://y.example/", "http://www.x.example/?back=http://y.example/"},
        {"localhost:8080/vandrosk", "http://localhost:8080/vandrosk"},
        {"javascript-ish text", "http://javascript-ish text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(portal_web::PortalCommon::completeAddress(c.address), c.opened);
    }
}

TEST(PortalDriver, PortalAndMakerButtonsOpenTheirPagesWithoutAnalytics) {
    PortalGame g(false);
    auto& m = *g.main;
    const std::string portal = std::string("http://") + PortalLinks::PORTAL_HOME;
    EXPECT_FALSE(m.tracker);
    // Both buttons lead to the same page, which is why the portal's address is expected twice in a
    // row.
    for (const char* name : {"btn_Telvarin", "btnMoreGames"}) g.host.tap(m.titleScreen->getChildByName(name));
    g.host.tap(m.titleScreen->getChildByName("btnCredits"));
    // The credits screen must have finished arriving before its button is looked up and tapped.
    g.settle();
    g.host.tap(m.creditsScreen->getChildByName("btnVandrosk"));
    EXPECT_EQ(g.host.links->opened, (std::vector<std::string>{portal, portal, PortalLinks::MAKER_HOME_FULL}));
    EXPECT_FALSE(m.tracker);
}

// The help's walkthrough button is made by this edition's link rule: the address gains its scheme,
// and each help screen opens one window per tap, however often the help was opened.
TEST(PortalDriver, TheHelpsWalkthroughOpensThroughThePortalsLinkRule) {
    PortalGame g(false);
    auto& m = *g.main;
    const std::string walkthrough = std::string("http://") + game::Links::WALKTHROUGH;
    g.host.tap(g.host.find(m.settings, "btnSettings"));
    g.settle();
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        g.host.tap(g.host.find(m.settings, "expand.btnHelp"));
        g.settle();
        ASSERT_EQ(m.dialogs().size(), 1u);
        auto help = m.dialogs().back();
        // The list keeps growing over both openings, so only the difference tells: a handler left
        // over from the first help would add two entries in the second round.
        const auto before = g.host.links->opened.size();
        g.host.tap(g.host.find(help, "btnWalkthrough"));
        ASSERT_EQ(g.host.links->opened.size(), before + 1);
        EXPECT_EQ(g.host.links->opened.back(), walkthrough);
        g.host.tap(g.host.find(help, "btnBack"));
        g.settle();
        EXPECT_TRUE(m.dialogs().empty());
    }
    EXPECT_FALSE(m.tracker);
}

TEST(PortalDriver, TheSettingsPortalButtonBelongsToAGameAndTheSocialButtonsNeverShow) {
    PortalGame g(false);
    auto& m = *g.main;
    auto social = m.settings->getChildByName("socialButtons");
    EXPECT_FALSE(g.portalButton()->visible());
    EXPECT_FALSE(social->visible());
    g.startNewGame();
    EXPECT_TRUE(g.portalButton()->visible());
    EXPECT_FALSE(social->visible());

    // A tap on it opens the portal and sends nobody walking.
    const auto heroAt = std::make_pair(m.mainCharacter->x(), m.mainCharacter->y());
    g.host.tap(g.portalButton());
    // A second of play gives the hero time to move if the tap had also reached the scene behind
    // the button.
    g.host.run(1);
    EXPECT_EQ(g.host.links->opened.back(), std::string("http://") + PortalLinks::PORTAL_HOME);
    EXPECT_EQ(std::make_pair(m.mainCharacter->x(), m.mainCharacter->y()), heroAt);

    g.host.tap(g.host.find(m.settings, "btnSettings"));
    g.settle();
    g.host.tap(g.host.find(m.settings, "expand.btnQuit"));
    g.settle();
    EXPECT_FALSE(g.portalButton()->visible());
    EXPECT_FALSE(social->visible());
}

TEST(PortalDriver, AnIngredientGivesItsAwardEachTimeItEntersTheInventory) {
    const struct {
        const char* item;
        std::vector<std::uint32_t> awards;
    } cases[] = {
        {"HotSauce", {5483}},   {"ChocolateMilk", {5485}}, {"DragonEgg", {5486}},
        {"BakedBeans", {5484}}, {"Banana", {5482}},        {"Apple", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // A fresh game per item starts without the item, and listening starts after it, so awards
        // given during start-up would not be counted.
        PortalGame g;
        AwardsHeard heard;
        // The last argument is the same in every case, so the award has to follow from the item's
        // name; Apple has none.
        auto give = game::content::give(c.item, c.item, "Item_Inventory_Apple");
        g.main->applyResult("The Gorvash", "The Gorvash", give);
        EXPECT_EQ(heard.ids, c.awards);
        // The second give finds the item in the inventory, so the list stays as it was, such as
        // 5483 alone for HotSauce.
        g.main->applyResult("The Gorvash", "The Gorvash", give);
        EXPECT_EQ(heard.ids, c.awards) << "an item owned already is not given again";
    }
}

TEST(PortalDriver, ContinuingGivesTheAwardsOfTheSavedBarAgainAndTheEndingItsOwn) {
    PortalGame g;
    AwardsHeard heard;
    for (const char* item : {"ChocolateMilk", "Banana"})
        g.main->applyResult("The Gorvash", "The Gorvash",
                            game::content::give(item, item, "Item_Inventory_Apple"));
    g.dismissLines();
    g.tapObject("Exit_Inn");  // saves
    g.settle();
    // Quitting and continuing twice shows that the awards are given on each continue, not just the
    // first; the list is cleared so that the rounds do not add up.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        heard.ids.clear();
        g.host.tap(g.host.find(g.main->settings, "btnSettings"));
        g.settle();
        g.host.tap(g.host.find(g.main->settings, "expand.btnQuit"));
        g.settle();
        g.host.tap(g.main->titleScreen->getChildByName("btnContinue"));
        // 5485 is ChocolateMilk and 5482 Banana, the order in which they were received. The check
        // stands before settle because the awards come during the tap itself.
        EXPECT_EQ(heard.ids, (std::vector<std::uint32_t>{5485, 5482})) << "in bar order, at once";
        g.settle();
    }
    EXPECT_FALSE(engine::Orvanel::orvaConnected);

    heard.ids.clear();
    // The ending gives exactly one award and, in this edition, leaves no completed entry in the
    // save data.
    g.main->applyResult("The Gorvash", "The Gorvash", game::content::gotoCredits());
    EXPECT_EQ(heard.ids, std::vector<std::uint32_t>{portal_web::Awards::COMPLETED});
    EXPECT_FALSE(engine::Save::data().contains("completed"));
}

TEST(PortalDriver, LoadedFromTheStatisticsPortalItStillConnectsNothing) {
    // The address is on the very host that the statistics class names, so a connection that
    // depended on the host would show here.
    auto host = portalHost(std::string("https://") + engine::Orvanel::PORTAL_HOST + "/games/vandrosk");
    edition_rig::put(host, "portal_web");
    ASSERT_TRUE(edition_rig::untilTitle(host));
    EXPECT_FALSE(engine::Orvanel::orvaConnected);
}
