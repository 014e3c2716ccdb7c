/*
 * Starts the game manager through the TelvarinAPI facade, or directly through
 * TelvarinGameManager(), and checks what it sends, logs and answers. A Driver registers itself as
 * a listener and notes each event with the time of a FrameClock that moves only when a test
 * advances it. One init sends a ready event before it returns and a game-ready event 250 ms later,
 * so listeners must be in place before the event they want. The manager is built by the first call
 * that needs it, which is why the log and domain tests set up their capture, prefix or permitted
 * list before touching the facade.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/host/DebugOutput.h"
#include "platform/time/FrameClock.h"
#include "portal_sdk/contract/GamePlayer.h"
#include "portal_sdk/contract/GameServices.h"
#include "portal_sdk/contract/TelvarinAPI.h"
#include "portal_sdk/devmode/GameManagerMock.h"
#include "portal_sdk/util/ClassDomain.h"
#include "portal_sdk/util/HostApplication.h"
#include "portal_sdk/util/Security.h"
#include "portal_sdk/util/Utils.h"

using namespace portal_sdk;
using platform::DebugCapture;
using platform::FrameClock;

namespace {
// Records the game manager's events with the clock's time, as a game driver would hear them.
struct Driver {
    // Borrowed, not owned: the clock must outlive the events this driver hears. The tests declare
    // the clock first, so it is destroyed last.
    FrameClock* clock;
    // An entry is the event type, "@", the clock's time cut to a whole number, and " ready" if the
    // facade already said so at that moment, for example "gamemanager_ready@0 ready".
    std::vector<std::string> heard;
    // When set, the driver takes its own listener away from inside the dispatch that is calling
    // it.
    bool removeOnGameReady = false;
    void onEvent(GameManagerEvent& e) {
        heard.push_back(e.type() + "@" + std::to_string(static_cast<int>(clock->now())) +
                        (TelvarinAPI::ready() ? " ready" : ""));
        // self() builds a new listener object here, so the removal works by matching the same
        // owner and method, not the same listener object.
        if (removeOnGameReady && e.type() == GameManagerEvent::GAME_READY)
            TelvarinAPI::removeEventListener(GameManagerEvent::GAME_READY, self());
    }
    EventListener self();
    // Weak, because a strong pointer to itself would keep the driver alive for good, and the test
    // of lapsed listeners could not let its owner go.
    std::weak_ptr<Driver> weakSelf;
};
// Locks weakSelf so that the listener is tied to the shared owner. weakSelf must have been set by
// then; on a Driver made without makeDriver the lock gives a null pointer.
EventListener Driver::self() {
    return listenerOf<&Driver::onEvent>(weakSelf.lock());
}

// weakSelf can be filled only once a shared_ptr owns the object, so drivers are made here and not
// with a plain constructor.
std::shared_ptr<Driver> makeDriver(FrameClock& clock) {
    auto d = std::make_shared<Driver>();
    d->clock = &clock;
    d->weakSelf = d;
    return d;
}
}  // namespace

// The start-up road of the portal edition: ready at once inside init, game-ready 250 ms later,
// and a listener that removes itself leaves none behind.
TEST(GameManager, ReadyWithinInitAndGameReady250msLater) {
    FrameClock clock(1000);  // one frame per millisecond
    auto stage = std::make_shared<platform::Stage>();
    auto driver = makeDriver(clock);
    driver->removeOnGameReady = true;
    // Not ready before init, yet the ready event below is already marked " ready": the state
    // changes before that event is sent.
    EXPECT_FALSE(TelvarinAPI::ready());
    TelvarinAPI::addEventListener(GameManagerEvent::GAME_READY, driver->self());
    TelvarinAPI::addEventListener(GameManagerEvent::GAME_READY, driver->self());  // one registration
    // Registered on the manager itself while the two above go through the facade. One list gets
    // both kinds, which shows that the facade's listeners hear the manager's events.
    TelvarinGameManager().addEventListener(GameManagerEvent::READY, driver->self(), false, 0, true);
    TelvarinAPI::init(stage);
    // The clock has not moved since init, so this event was sent from inside the call.
    EXPECT_EQ(driver->heard, (std::vector<std::string>{"gamemanager_ready@0 ready"}));
    EXPECT_EQ(stage->numChildren(), 0);
    // 249 ms and then 1 ms pin the delay from both sides: nothing yet at 249, the event at exactly
    // 250.
    clock.advance(249);
    EXPECT_EQ(driver->heard.size(), 1u);
    clock.advance(1);
    EXPECT_EQ(driver->heard,
              (std::vector<std::string>{"gamemanager_ready@0 ready", "gamemanager_game_ready@250 ready"}));
    EXPECT_FALSE(TelvarinAPI::hasEventListener(GameManagerEvent::GAME_READY));
    // The game-ready listener is gone by now. This extra second shows that it stays silent and
    // that no further ready event comes.
    clock.advance(1000);
    EXPECT_EQ(driver->heard.size(), 2u);
}

// Two inits 100 ms apart run overlapping timers: the game-ready events fall due at 0 + 250 = 250
// and 100 + 250 = 350. The second init neither cancels nor restarts the first one's timer.
TEST(GameManager, EachInitGivesItsOwnPairOfEvents) {
    FrameClock clock(1000);
    auto driver = makeDriver(clock);
    auto& manager = TelvarinGameManager();
    manager.addEventListener(GameManagerEvent::READY, driver->self(), false, 0, true);
    manager.addEventListener(GameManagerEvent::GAME_READY, driver->self(), false, 0, true);
    manager.init(nullptr);  // a null container is as good as the stage
    clock.advance(100);
    manager.init(nullptr);
    clock.advance(1000);
    EXPECT_EQ(driver->heard, (std::vector<std::string>{
                                 "gamemanager_ready@0 ready", "gamemanager_ready@100 ready",
                                 "gamemanager_game_ready@250 ready", "gamemanager_game_ready@350 ready"}));
    // The cast is unchecked and relies on the manager in use being a GameManagerMock. Zero means
    // that both timers were dropped after firing.
    EXPECT_EQ(static_cast<GameManagerMock&>(manager).pendingTimers(), 0u);
}

// A listener whose owner is gone is skipped; the dispatch goes on to the others. A listener added
// after init hears only the later event.
TEST(GameManager, WeakListenersLapseAndLateListenersHearOnlyGameReady) {
    FrameClock clock(1000);
    auto gone = makeDriver(clock);
    auto late = makeDriver(clock);
    TelvarinAPI::addEventListener(GameManagerEvent::GAME_READY, gone->self());
    TelvarinAPI::init(nullptr);
    // The ready event was already sent inside init, so this registration comes too late for it and
    // leaves no entry.
    TelvarinAPI::addEventListener(GameManagerEvent::READY, late->self());
    TelvarinAPI::addEventListener(GameManagerEvent::GAME_READY, late->self());
    // Drops the last strong reference between init and the timer, so the listener finds its owner
    // gone at dispatch time.
    gone.reset();
    // A single advance runs past the due time, yet the entry reads 250 and not 300: the timer
    // fires at its own moment within the advance.
    clock.advance(300);
    EXPECT_EQ(late->heard, (std::vector<std::string>{"gamemanager_game_ready@250 ready"}));
}

// Building the manager writes the lobby's entry, then the shared buttons' one, and nothing else.
TEST(GameManager, ConstructionWritesTwoEntriesInServiceOrder) {
    // The capture has to exist before the first facade call, because that call builds the manager
    // and writes the entries. Each entry begins with a running number from 0.
    DebugCapture out;
    TelvarinAPI::services();
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"0:\r\tTelvarinLobby ctor", "1:\r\tSharedGuiManager"}));
}

TEST(GameManager, ConstructionEntriesCarryTheHostPrefix) {
    // The identifier must be defined in the domain before the manager is built, since the entries
    // are written during construction. The value 7 turns up as the prefix "[7] ".
    ClassDomain::current().define(host::APP_DOMAIN_ID,
                                  std::make_shared<host::AppDomainID>(host::AppDomainID{7}));
    DebugCapture out;
    TelvarinAPI::ready();
    EXPECT_EQ(out.lines(),
              (std::vector<std::string>{"[7] 0:\r\tTelvarinLobby ctor", "[7] 1:\r\tSharedGuiManager"}));
}

TEST(GameManager, FixedAnswersInEveryState) {
    FrameClock clock(1000);
    auto& m = TelvarinGameManager();
    // Round 0 runs before init and round 1 after it, so the answers are compared in both states;
    // ready() is the one that differs.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(TelvarinAPI::info(), "Telvarin Game Manager (Development Mode)");
        EXPECT_EQ(TelvarinAPI::version(), "4.0.0.0");
        EXPECT_EQ(TelvarinAPI::AMFGateway(), "/php/amfphp/gateway.php");
        EXPECT_EQ(TelvarinAPI::midRoll(), nullptr);
        EXPECT_EQ(TelvarinAPI::sponsorship(), nullptr);
        EXPECT_EQ(TelvarinAPI::services(), m.services());
        EXPECT_EQ(TelvarinAPI::services(), TelvarinAPI::services());
        EXPECT_EQ(TelvarinAPI::player(), TelvarinAPI::player());
        EXPECT_EQ(TelvarinAPI::storage(), TelvarinAPI::storage());
        // The facade's storage and the player's storage are two separate objects.
        EXPECT_NE(TelvarinAPI::storage(), TelvarinAPI::player()->storage());
        EXPECT_NE(TelvarinAPI::player()->storage(), nullptr);
        EXPECT_EQ(&TelvarinAPI::utils(), &Utils::instance());
        EXPECT_EQ(&m.gmDomain(), &ClassDomain::current());
        // The services have unrelated types, so their addresses are turned into untyped pointers
        // to share one list. They are used for the null check and nothing more.
        for (auto* service :
             {static_cast<const void*>(TelvarinAPI::avatars().get()),
              (const void*)TelvarinAPI::credits().get(), (const void*)TelvarinAPI::currencies().get(),
              (const void*)TelvarinAPI::lobby().get(), (const void*)TelvarinAPI::tracking().get(),
              (const void*)TelvarinAPI::chat().get(), (const void*)TelvarinAPI::sharedGui().get(),
              (const void*)TelvarinAPI::socialAPI().get(), (const void*)TelvarinAPI::leaderboards().get()})
            EXPECT_NE(service, nullptr);
        // Writing into the returned value must not show in the next answer, so a caller cannot
        // change what others receive.
        Value params = TelvarinAPI::gameCustomParameters();
        EXPECT_EQ(params, Value::object());
        params["written"] = 1;
        EXPECT_EQ(TelvarinAPI::gameCustomParameters(), Value::object());
        EXPECT_EQ(TelvarinAPI::ready(), round == 1);
        TelvarinAPI::init(nullptr);
    }
}

// Only content from the listed domains, over secure connections, may script the program; a desktop
// application grants nothing.
TEST(GameManager, GrantsScriptingToPermittedDomainsOverSecureConnectionsOnly) {
    // Both settings are shared by the whole program and are read while a manager is being built,
    // so they must be set before ready() builds it.
    Security::setDesktopApplication(false);
    GameManagerMock::permittedDomains() = {"games.telvarin.example"};
    TelvarinAPI::ready();
    EXPECT_EQ(Security::allowedDomains(), (std::vector<std::string>{"games.telvarin.example"}));
    Security::setDesktopApplication(true);
    // A second manager, built by hand with the desktop flag on, leaves the list at its one entry.
    GameManagerMock desktop;
    EXPECT_EQ(Security::allowedDomains().size(), 1u);
}
