/*
 * Runs the development-mode storage, player, login box and tracking objects and checks what each
 * returns, writes to the debug output and sends as events. A recorder is attached to a dispatcher
 * first, a capture is opened next, and only then are the calls made, so that both see everything
 * the calls cause. User records and login screens are checked as plain values, with emphasis on
 * how loosely typed input is converted. The tracking tests replace the clocks, the random seed and
 * the language source, which are set through static functions or a clock object, to get repeatable
 * answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/host/DebugOutput.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Random.h"
#include "platform/time/WallClock.h"
#include "portal_sdk/contract/LoginBoxScreen.h"
#include "portal_sdk/contract/TelvarinAPI.h"
#include "portal_sdk/devmode/TelvarinPlayer.h"
#include "portal_sdk/devmode/TelvarinStorage.h"
#include "portal_sdk/devmode/TelvarinTracking.h"
#include "portal_sdk/events/PlayerEvents.h"
#include "portal_sdk/events/StorageEvents.h"
#include "portal_sdk/util/SystemInfo.h"
#include "tests/portal_sdk/SdkTestSupport.h"

using namespace portal_sdk;
using platform::DebugCapture;

namespace {
// Notes the events of the chosen types in the order they arrive. The two lists need not line up: a
// type is noted for every event heard, a payload only for player and authentication events. The
// listeners hold a pointer to this object, so it must stay alive and in place while the dispatcher
// can still send.
struct Recorder {
    std::vector<std::string> types;
    std::vector<Payload> payloads;
    void listen(IEventDispatcher& d, std::initializer_list<const char*> types) {
        for (const char* t : types)
            d.addEventListener(t, listenerOf(this, [this](platform::Event& e) {
                                   // The explicit this is needed because the parameter of listen()
                                   // has the same name as the member and hides it.
                                   this->types.push_back(e.type());
                                   // The cast gives null for an event of another class, which is
                                   // then recorded by type alone. This lets one recorder serve
                                   // storage, player and authentication events.
                                   if (auto* p = dynamic_cast<PlayerEvent*>(&e))
                                       payloads.push_back(p->data());
                                   if (auto* a = dynamic_cast<AuthenticationEvent*>(&e))
                                       payloads.push_back(a->data());
                               }));
    }
};
}  // namespace

// Each request is one entry, whatever its arguments; nothing is sent and the data stays as left.
TEST(TelvarinStorage, EveryRequestIsOneEntryAndNothingElse) {
    // The recorder listens for both success and error types, so a request that answered in either
    // way would show up in the final check.
    TelvarinStorage s;
    Recorder heard;
    heard.listen(s, {StorageEvent::LOADED, StorageEvent::SAVED, StorageEvent::SET, StorageEvent::GET,
                     StorageEvent::DELETED, StorageEvent::STORAGE_ERROR});
    // Left in place before the requests so that a load, set or delete that really touched the data
    // would be visible afterwards.
    s.data()["kept"] = 1;
    DebugCapture out;
    s.load();
    s.save();
    s.set(std::string("anything"));
    s.get(std::nullopt);
    s.deleteData(std::string("k"));
    s.cacheData(std::string("k"));
    s.listGhostData(1, 2, 3);
    s.listGhostDataByUserID(1, Value::array({1, 2}));
    s.deleteGhostData(1, 2);
    s.setGhostData(1, 2, std::string("a"));
    s.getGhostData(1, 2);
    // The list fixes the order as well as the text. Arguments don't appear in the entries, so
    // set() with a value and get() with nullopt look alike in form.
    EXPECT_EQ(
        sdk_test::messages(out),
        (std::vector<std::string>{"storage.load()", "storage.save()", "storage.set()", "storage.get()",
                                  "storage.deleteData()", "storage.cacheData()", "storage.listGhostData()",
                                  "storage.listGhostDataByUserID()", "storage.deleteGhostData()",
                                  "storage.setGhostData()", "storage.getGhostData()"}));
    EXPECT_TRUE(heard.types.empty());
    EXPECT_EQ(s.data(), (Value{{"kept", 1}}));
    // The same address twice shows that data() hands out the stored object itself, which is why
    // writing through it earlier had a lasting effect.
    EXPECT_EQ(&s.data(), &s.data());
    EXPECT_EQ(s.limit(), 1024u);
    EXPECT_FALSE(s.notifications());
    s.setNotifications(true);
    EXPECT_TRUE(s.notifications());
}

TEST(TelvarinStorage, ManagerAndPlayerStoragesAreSeparate) {
    // The key is written through the manager's storage and looked up in the player's. A null
    // result from field() means the key is absent there, so the two don't share their data.
    TelvarinAPI::storage()->data()["mine"] = true;
    EXPECT_EQ(field(TelvarinAPI::player()->storage()->data(), "mine"), nullptr);
}

TEST(TelvarinPlayer, DevelopmentModeAnswers) {
    TelvarinPlayer p;
    Recorder heard;
    heard.listen(p, {PlayerEvent::AVATAR_STATUS, PlayerEvent::ERROR, AuthenticationEvent::NOT_LOGGED_IN});
    // One call with the debug lines and event types it must produce. An empty list is a real
    // expectation: nothing may be written, or none of the listened types sent.
    struct Case {
        std::function<void()> call;
        std::vector<std::string> log;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {[&] { EXPECT_FALSE(p.isAlreadyLoggedIn()); }, {"player.isAlreadyLoggedIn()"}, {}},
        {[&] { p.logout(); }, {"player.logout()"}, {}},
        {[&] {
             // Even with a screen and a position given, login() returns null and sends none of the
             // listened events; its one debug line is the only trace.
             EXPECT_EQ(p.login(true, false, false, LoginScreens::signup, platform::Point(1, 2)), nullptr);
         },
         {"player.login()"},
         {}},
        {[&] { p.getUserDetails(false); }, {}, {"auth_not_logged_in"}},
        {[&] { p.isLoggedIn(false); }, {}, {"auth_not_logged_in"}},
        {[&] { p.getAvatarSelection(0); }, {"player.getAvatarSelection(0)"}, {"player_error"}},
        {[&] { p.getAvatarSelection(7); }, {"player.getAvatarSelection(7)"}, {"player_avatar_status"}},
        {[&] { p.getAvatarSelection(4294967295u); },
         {"player.getAvatarSelection(4294967295)"},
         {"player_avatar_status"}},
        {[&] { p.editPimu(false, true); },
         {"player.editPimu() - not supported in Developers' GameManager"},
         {}},
        {[&] { EXPECT_EQ(p.userDetails(), nullptr); }, {}, {}},
    };
    // The capture is new for each case and the types are cleared, so a case sees only its own
    // output. The payloads are deliberately left to pile up, because they are checked together
    // after the loop.
    for (const auto& c : cases) {
        DebugCapture out;
        heard.types.clear();
        c.call();
        EXPECT_EQ(sdk_test::messages(out), c.log);
        EXPECT_EQ(heard.types, c.events);
    }
    // Five cases send an event: getUserDetails, isLoggedIn and the three getAvatarSelection calls,
    // giving indexes 0 to 4 in that order. Adding or moving a case that sends something shifts the
    // indexes below. The assertion stops the test before a short list is indexed.
    ASSERT_EQ(heard.payloads.size(), 5u);
    EXPECT_TRUE(heard.payloads[0].isNone());
    EXPECT_EQ(*heard.payloads[2].value(), Value("Player ID must be greater than zero"));
    EXPECT_EQ(*heard.payloads[3].value(), (Value{{"id", 7}, {"avatar", 1}}));
    // The largest 32-bit unsigned id comes back unchanged, so it isn't turned into -1 on the way
    // through the payload.
    EXPECT_EQ(*heard.payloads[4].value(), (Value{{"id", 4294967295u}, {"avatar", 1}}));
}

TEST(LoginBoxScreen, DevelopmentFormWarns) {
    LoginBoxScreen box;
    DebugCapture out;
    EXPECT_EQ(box.width(), 328);
    EXPECT_EQ(box.height(), 204);
    // Reading the size writes nothing, unlike the other members used below. This must be checked
    // before them, since the capture keeps everything written.
    EXPECT_TRUE(out.lines().empty());
    box.show();
    box.close();
    EXPECT_EQ(box.x(), 0);
    box.setX(5);
    EXPECT_EQ(box.y(), 0);
    box.setY(5);
    EXPECT_FALSE(box.visible());
    EXPECT_TRUE(box.ready());
    // Getters inside the expectations warn too, so their lines sit between those of the setters.
    // The text is matched exactly, including the double space in the "set x()" line.
    EXPECT_EQ(sdk_test::messages(out),
              (std::vector<std::string>{"!!! Fake - LoginBoxScreen::show() - NOT IMPLEMENTED !!!",
                                        "!!! Fake - LoginBoxScreen::close() - NOT IMPLEMENTED !!!",
                                        "!!! Fake - LoginBoxScreen::get x() - NOT IMPLEMENTED !!!",
                                        "!!! Fake -  LoginBoxScreen::set x() - NOT IMPLEMENTED !!!",
                                        "!!! Fake - LoginBoxScreen::get y() - NOT IMPLEMENTED !!!",
                                        "!!! Fake - LoginBoxScreen::set y() - NOT IMPLEMENTED !!!",
                                        "!!! Fake - LoginBoxScreen::get visible() - NOT IMPLEMENTED !!!",
                                        "!!! Fake - LoginBoxScreen::get ready() - NOT IMPLEMENTED !!!"}));
}

TEST(LoginScreens, NumbersNamesAndTheInternalOnes) {
    // The internal screens carry on the numbering of the public ones, so 0 to 5 are distinct
    // across both classes. Pointers are stored so that the shared objects themselves are tested
    // and not copies.
    const std::pair<const LoginScreens*, std::pair<unsigned, const char*>> all[] = {
        {&LoginScreens::login, {0, "login"}},
        {&LoginScreens::signup, {1, "signup"}},
        {&gm_internal::LoginScreens::player, {2, "player"}},
        {&gm_internal::LoginScreens::game, {3, "game"}},
        {&gm_internal::LoginScreens::external, {4, "external"}},
        {&gm_internal::LoginScreens::signupad, {5, "signupad"}},
    };
    for (const auto& [screen, expected] : all) {
        EXPECT_EQ(screen->valueOf(), expected.first);
        EXPECT_EQ(screen->toString(), expected.second);
    }
}

// A user record from the host goes through the SDK's conversions field by field.
TEST(UserDetails, BuiltFromTheHostsUserRecord) {
    // No record, and a record of none, leave every field at its default.
    for (const UserDetails& none : {UserDetails(), UserDetails(Value())}) {
        EXPECT_EQ(none.id(), 0u);
        EXPECT_EQ(none.email(), std::nullopt);
        EXPECT_EQ(none.sessionid(), std::nullopt);
        EXPECT_EQ(none.playerAvatarURL(), std::nullopt);
        EXPECT_FALSE(none.avatar());
        // NaN never equals itself, so an unset number has to be tested with isnan.
        EXPECT_TRUE(std::isnan(none.worldRank()) && std::isnan(none.userLevel()));
        EXPECT_EQ(none.userAgeRange(), "child");
        // The getter falls back to "child", but serialize() writes the raw value, so an unset age
        // range stays null in the output.
        EXPECT_TRUE(none.serialize()["userAgeRange"].is_null());
    }

    // An object without keys differs from no record at all: a missing text field is converted to
    // the word "undefined" instead of staying nullopt.
    UserDetails empty(Value::object());
    EXPECT_EQ(empty.id(), 0u);
    EXPECT_EQ(empty.nickname(), Text("undefined"));
    EXPECT_EQ(empty.userAgeRange(), "child");
    EXPECT_EQ(empty.serialize()["userAgeRange"], "undefined");

    // Mixed types on purpose: the texts "12" and "3" become numbers, true becomes 1, a null
    // nickname becomes the text "null", and the absent location reads as "undefined".
    UserDetails full(Value{{"id", "12"},
                           {"sid", "S"},
                           {"email", "e@x"},
                           {"nickname", nullptr},
                           {"worldRank", "3"},
                           {"challenges", true},
                           {"userAgeRange", "adult"}});
    EXPECT_EQ(full.id(), 12u);
    EXPECT_EQ(full.sessionid(), Text("S"));
    EXPECT_EQ(full.nickname(), Text("null"));
    EXPECT_EQ(full.worldRank(), 3);
    EXPECT_EQ(full.challenges(), 1);
    EXPECT_EQ(full.userAgeRange(), "adult");
    // The match is case-sensitive, and a value that isn't recognised falls back to "child".
    EXPECT_EQ(UserDetails(Value{{"userAgeRange", "Adult"}}).userAgeRange(), "child");
    // Ids are converted to unsigned 32 bits: -1 wraps to 4294967295, and 3.9 loses its fraction
    // and gives 3.
    EXPECT_EQ(UserDetails(Value{{"id", -1}}).id(), 4294967295u);
    EXPECT_EQ(UserDetails(Value{{"id", 3.9}}).id(), 3u);

    // The session id is read from "sid" but written as "sessionid": a round trip loses it.
    EXPECT_EQ(UserDetails(full.serialize()).sessionid(), Text("undefined"));
    EXPECT_EQ(
        full.toString(),
        "[UserDetails]\n\t id: 12\n\t sessionid: S\n\t email: e@x\n\t nickname: null\n\t location: undefined"
        "\n\t avatar: false\n\t worldRank: 3\n\t challenges: 1\n\t playerPageURL: undefined"
        "\n\t playerAvatarURL: undefined\n\t userAgeRange: adult");
}

TEST(UserDetails, AvatarFlagAndCode) {
    struct Case {
        Value avatar;
        Value code;  // null: no key
        bool expected;
    };
    // Without a code the flag's own truthiness decides, so "yes" counts as true and 0 as false. A
    // code can overrule it: "12" turns false into true, while -1 or the text "0" turns true into
    // false. The number 0 leaves true as it is, so text and number must not be merged.
    const Case cases[] = {
        {true, nullptr, true}, {true, -1, false},  {true, 0, true},        {true, "0", false},
        {false, "12", true},   {true, "12", true}, {"yes", nullptr, true}, {0, nullptr, false},
    };
    for (const auto& c : cases) {
        Value record{{"avatar", c.avatar}};
        if (!c.code.is_null()) record["avatarCode"] = c.code;
        EXPECT_EQ(UserDetails(record).avatar(), c.expected) << record.dump();
    }
}

TEST(TelvarinTracking, IdentifiersAndClocks) {
    // The clock and the seed are put in place before the tracker is built, so it never starts from
    // real time or an unseeded generator.
    platform::FrameClock clock(1000);
    platform::Random::setSeed(42);
    TelvarinTracking t;
    EXPECT_EQ(t.uniqueID(), t.uniqueID());
    EXPECT_LE(t.uniqueID(), 2147483646u);
    EXPECT_EQ(t.sessionID(), Text("mockvaluexqzrtbnmw"));
    EXPECT_EQ(t.gameID(), 1808u);
    EXPECT_EQ(t.userID(), 0u);
    // Moves time by hand, so time() can be checked exactly and without waiting.
    clock.advance(1234);
    EXPECT_EQ(t.time(), 1234);
    // Milliseconds are rounded to the nearest second: a remainder of 500 goes up to 1700000001,
    // and 499 goes down to 1700000000.
    const std::pair<double, double> stamps[] = {{1700000000500.0, 1700000001.0},
                                                {1700000000499.0, 1700000000.0}};
    for (const auto& [ms, seconds] : stamps) {
        // The init-capture copies the value, since a structured binding can't be captured by its
        // bare name in C++17.
        platform::WallClock::setSource([ms = ms] { return ms; });
        EXPECT_EQ(t.timeStamp(), seconds);
    }
    // Removes the fixed source, which would otherwise outlive this test and affect later ones.
    platform::WallClock::setSource(nullptr);
    SystemInfo::setLanguage([] { return std::string("de"); });
    EXPECT_EQ(t.locale(), Text("de"));
}

TEST(TelvarinTracking, UniqueIdStaysBelowTheSignedLimit) {
    platform::Random::setSeed(7);
    // A new tracker is built each time, so this samples 100 ids. The limit is one below the
    // largest signed 32-bit value, 2147483647, and the fixed seed makes a failure repeatable.
    for (int i = 0; i < 100; ++i) EXPECT_LE(TelvarinTracking().uniqueID(), 2147483646u);
}
