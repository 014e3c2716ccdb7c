/*
 * Calls the development-mode services one by one and compares the text they log and the events
 * they dispatch. Heard subscribes to a dispatcher and keeps event types, plus the payloads of
 * awards events. A table covers the calls with fixed answers, and separate tests take the two
 * branches of giveAward, where the ID decides between success and failure. The last test covers
 * AwardData, the record that a successful award carries, and how it converts loosely typed input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/host/DebugOutput.h"
#include "portal_sdk/contract/AwardData.h"
#include "portal_sdk/contract/GameServices.h"
#include "portal_sdk/contract/TelvarinAPI.h"
#include "portal_sdk/devmode/TelvarinServices.h"
#include "portal_sdk/events/ServiceEvents.h"
#include "portal_sdk/util/strings.h"
#include "tests/portal_sdk/SdkTestSupport.h"

using namespace portal_sdk;
using platform::DebugCapture;

namespace {
// Every event the services send, as "type" or "type data".
struct Heard {
    // Types in order of arrival. The table test clears this before each case.
    std::vector<std::string> events;
    // Filled by AwardsEvent alone and not cleared between cases, so an index here need not match
    // the same index in events.
    std::vector<Payload> payloads;
    // The listeners capture this object's address, so it must stay in place for as long as the
    // dispatcher may send to it.
    void listenTo(IEventDispatcher& d, std::initializer_list<const char*> types) {
        for (const char* t : types)
            d.addEventListener(t, listenerOf(this, [this](platform::Event& e) {
                                   events.push_back(e.type());
                                   // The cast gives null for another event class, such as the
                                   // alert box event, which then leaves a type but no payload.
                                   if (auto* a = dynamic_cast<AwardsEvent*>(&e))
                                       payloads.push_back(a->data());
                               }));
    }
};
}  // namespace

// Each development-mode answer: its log entries in order, and what it dispatches.
TEST(TelvarinServices, EveryAnswerWithItsLogTexts) {
    TelvarinServices s;
    Heard heard;
    heard.listenTo(s, {AwardsEvent::SUCCESS, AwardsEvent::STATUS, AwardsEvent::FAIL, AwardsEvent::ERROR,
                       AwardsEvent::USER_GAME_AWARDS, AlertboxEvent::CLOSE});
    // One call with the log texts and event types it must give, both in order. An empty list means
    // that nothing may appear.
    struct Case {
        std::function<void()> call;
        std::vector<std::string> log;
        std::vector<std::string> events;
    };
    // Arguments are logged as text: an omitted string prints as nothing, an absent one as "null",
    // 12.5 and 1000 without padding zeros, and not-a-number as "NaN". For trackAds both the empty
    // and the absent ID take the fail branch, and "t1" takes the success branch. Success or
    // failure there is only logged; no event follows.
    const Case cases[] = {
        {[&] { s.showHighscores(); }, {"services.showHighscores(0 )"}, {}},
        {[&] { s.showHighscores(3, std::nullopt); }, {"services.showHighscores(3 null)"}, {}},
        {[&] { s.saveHighscore(12.5, 2, "x"); }, {"services.saveHighscore(12.5, 2, x)"}, {}},
        {[&] { s.saveHighscore(std::nan(""), 0, ""); }, {"services.saveHighscore(NaN, 0, )"}, {}},
        {[&] { s.saveHighscore(1000); }, {"services.saveHighscore(1000, 0, )"}, {}},
        {[&] { s.hasAward(5, 1); }, {"services.hasAward(5, 1)"}, {"awards_status"}},
        {[&] { s.getUserAwards(); }, {"getUserAwards() called"}, {"user_gme_awards"}},
        {[&] { s.trackAds("t1"); },
         {"services.trackAds(t1)", "Ads Tracking success (with trackerID = t1)"},
         {}},
        {[&] { s.trackAds(""); }, {"services.trackAds()", "Ads Tracking fail (with trackerID = )"}, {}},
        {[&] { s.trackAds(std::nullopt); },
         {"services.trackAds(null)", "Ads Tracking fail (with trackerID = null)"},
         {}},
        {[&] { s.getUserDetails(); }, {"services.getUserDetails(true)"}, {}},
        {[&] { s.isLoggedIn(false); }, {"services.isLoggedIn(false)"}, {}},
        {[&] { s.showAlert(); }, {"services.showAlert(Alert!, OK)", "Alert!"}, {}},
        {[&] { s.showAlert("Hi", std::nullopt); }, {"services.showAlert(Hi, null)", "Hi"}, {}},
        {[&] { s.trackData("tag"); }, {"services.trackData() Tag :  tag Group :   Object :  NULL"}, {}},
        {[&] {
             // A filled object logs NOT NULL, while the number 0 in the next case logs NULL, just
             // as an omitted object does.
             s.trackData("t", "g", Value{{"a", 1}}, true);
         },
         {"services.trackData() Tag :  t Group :  g Object :  NOT NULL"},
         {}},
        {[&] { s.trackData("t", "g", Value(0)); },
         {"services.trackData() Tag :  t Group :  g Object :  NULL"},
         {}},
        {[&] { s.trackError("E1"); }, {"services.trackError() ErrorCode :  E1"}, {}},
        {[&] { s.trackMappedError(std::nullopt); }, {"services.trackMappedError() ErrorCode :  null"}, {}},
        {[&] { EXPECT_EQ(s.encrypt("secret"), Text("")); },
         {"-> GMProxy - GameServicesProxy::encrypt()"},
         {}},
        {[&] { EXPECT_EQ(s.decrypt("abc"), Text("")); },
         {"-> GMProxy - GameServicesProxy::decrypt(abc)"},
         {}},
        {[&] {
             // These three getters must be silent, so their answers are checked here, inside the
             // call, and both expected lists stay empty.
             EXPECT_FALSE(s.highscoresVisible());
             EXPECT_EQ(s.datacenterID(), Text(""));
             EXPECT_TRUE(s.userDetails().is_null());
         },
         {},
         {}},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that one call's entries cannot be counted for the next.
        DebugCapture out;
        heard.events.clear();
        c.call();
        // The getters' case has an empty log, so its first entry must not be read for the failure
        // message.
        EXPECT_EQ(sdk_test::messages(out), c.log) << (c.log.empty() ? "" : c.log[0]);
        EXPECT_EQ(heard.events, c.events) << (c.log.empty() ? "" : c.log[0]);
    }
    // Across the whole table two calls send an awards event: hasAward with false, then
    // getUserAwards with an empty list. The assertion stops the test before a missing payload is
    // indexed.
    ASSERT_EQ(heard.payloads.size(), 2u);
    EXPECT_EQ(*heard.payloads[0].value(), Value(false));
    EXPECT_EQ(*heard.payloads[1].value(), Value::array());
}

TEST(TelvarinServices, AwardAboveZeroSucceedsWithItsRecord) {
    auto services = TelvarinAPI::services();
    // The same success event is awaited on the services and on the facade. It must arrive on the
    // first and not on the second, so the services' events are not passed up.
    Heard onServices, onFacade;
    onServices.listenTo(*services, {AwardsEvent::SUCCESS, AwardsEvent::FAIL});
    // Kept alive to the end of the test, so the facade's silence cannot come from a listener whose
    // owner has gone.
    auto owner = std::make_shared<int>();
    TelvarinAPI::addEventListener(
        AwardsEvent::SUCCESS,
        listenerOf(
            owner.get(), [&](platform::Event& e) { onFacade.events.push_back(e.type()); }, owner));
    // The second ID is 4294967295, the largest 32-bit unsigned value. A detour through a signed
    // 32-bit number would log it as -1.
    for (std::uint32_t id : {5487u, std::numeric_limits<std::uint32_t>::max()}) {
        DebugCapture out;
        services->giveAward(id);
        const std::string n = std::to_string(id);
        EXPECT_EQ(sdk_test::messages(out),
                  (std::vector<std::string>{"services.giveAward(" + n + ")",
                                            "Awards success (with awardID = " + n + ")"}));
        // The payload holds a typed AwardData object here, not a plain Value; asking for the type
        // gives null if it is something else.
        auto award = onServices.payloads.back().as<AwardData>();
        ASSERT_NE(award, nullptr);
        EXPECT_EQ(award->id(), id);
        EXPECT_EQ(award->title(), "Local Test Award #" + n);
        EXPECT_EQ(award->description(), "test award description");
    }
    EXPECT_EQ(onServices.events, (std::vector<std::string>{"awards_success", "awards_success"}));
    EXPECT_TRUE(onFacade.events.empty());

    // The title is put together at the moment of the award, as this text plus " #" and the ID, so
    // a changed text shows in the very next award: "Renamed #3".
    strings::awardLocalTest = "Renamed";
    services->giveAward(3);
    EXPECT_EQ(onServices.payloads.back().as<AwardData>()->title(), "Renamed #3");
}

// Zero is the one ID refused here. The failure payload is a plain text, unlike the AwardData
// object of a success.
TEST(TelvarinServices, AwardZeroFails) {
    TelvarinServices s;
    Heard heard;
    heard.listenTo(s, {AwardsEvent::SUCCESS, AwardsEvent::FAIL});
    DebugCapture out;
    s.giveAward(0);
    EXPECT_EQ(sdk_test::messages(out),
              (std::vector<std::string>{"services.giveAward(0)", "Awards fail (with awardID = 0)"}));
    EXPECT_EQ(heard.events, (std::vector<std::string>{"awards_fail"}));
    EXPECT_EQ(*heard.payloads[0].value(), Value("Award ID must be bigger than zero"));
}

TEST(AwardData, ConvertsItsRecordAndPrintsItself) {
    // The unknown field "other" is ignored. The long form of toString adds the description in
    // quotes, with carriage returns between its lines.
    AwardData full(Value{{"id", 7}, {"title", "T"}, {"description", "D"}, {"other", 1}});
    EXPECT_EQ(full.toString(), "[AwardData (7) T]");
    EXPECT_EQ(full.toString(true), "[AwardData (7) T]\rdescription:\r\"D\"");
    // Fields are converted, not rejected: the text "12.9" becomes a number and is cut to 12, a
    // null title becomes the word "null", and a missing description the word "undefined".
    AwardData odd(Value{{"id", "12.9"}, {"title", nullptr}});
    EXPECT_EQ(odd.id(), 12u);
    EXPECT_EQ(odd.title(), "null");
    EXPECT_EQ(odd.description(), "undefined");
    // A missing ID gives 0, the very value giveAward refuses.
    EXPECT_EQ(AwardData(Value::object()).id(), 0u);
    // A negative ID wraps around in 32 bits: 4294967296 - 1 = 4294967295.
    EXPECT_EQ(AwardData(Value{{"id", -1}}).id(), 4294967295u);
}
