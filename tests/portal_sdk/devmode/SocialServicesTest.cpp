/*
 * Exercises the chat, social and leaderboards services of development mode, which answer without
 * any server. The chat accepts what it is given and sends its events inside the call, the social
 * API writes one debug line per call and sends no completion event, and the leaderboards answer
 * each call with a failure event. No clock is involved, so the results can be compared as soon as
 * a call returns. The event classes are also copied, to show which copies keep their class and
 * which do not.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/host/DebugOutput.h"
#include "portal_sdk/devmode/LeaderboardsMock.h"
#include "portal_sdk/devmode/TelvarinChat.h"
#include "portal_sdk/devmode/TelvarinSocialAPI.h"
#include "portal_sdk/events/SocialEvents.h"

using namespace portal_sdk;
using platform::DebugCapture;

TEST(TelvarinChat, AnswersAtOnce) {
    TelvarinChat chat;
    std::vector<std::string> heard;
    // The error type is awaited as well, so its absence from the list below proves that no load
    // error was sent.
    for (const char* t : {GameChatEvent::LOADED, GameChatEvent::SUBMITTED, GameChatEvent::LOAD_ERROR})
        chat.addEventListener(t, listenerOf(&heard, [&](platform::Event& e) { heard.push_back(e.type()); }));
    chat.init();
    // A second init is not swallowed: each one sends its own loaded event, hence two in the
    // expected list.
    chat.init();
    // Neither a zero ID with an empty value nor an empty list is refused; both calls report
    // submitted.
    chat.submitBadPhrase(0, Value());
    chat.submitBadPhrase(3, Value::array());
    EXPECT_EQ(heard,
              (std::vector<std::string>{"chat_loaded", "chat_loaded", "chat_submitted", "chat_submitted"}));
    // Empty text, no text and ordinary text are each handed back unchanged. Even no text gives a
    // list of one element holding nothing, not an empty list.
    for (const Text& t : {Text(""), Text(), Text("wor")}) {
        EXPECT_EQ(chat.getWordsBeginning(t), std::vector<Text>{t});
        EXPECT_EQ(chat.getFirstWordBeginning(t), t);
        EXPECT_TRUE(chat.checkPhraseAcceptable(t));
    }
    // The copy comes back through a base pointer, so the cast checks that it is still a chat
    // event, with both flags kept.
    auto copy = GameChatEvent(GameChatEvent::LOADED, true, true).clone();
    EXPECT_NE(std::dynamic_pointer_cast<GameChatEvent>(copy), nullptr);
    EXPECT_TRUE(copy->bubbles() && copy->cancelable());
}

TEST(TelvarinSocialAPI, OneDebugLinePerCallAndNothingSent) {
    TelvarinSocialAPI social;
    bool heard = false;
    social.addEventListener(SocialApiEvent::API_CALL_COMPLETE,
                            listenerOf(&heard, [&](platform::Event&) { heard = true; }));
    // The expected lines are compared letter for letter, including the space at the end of the
    // first one and the shared "submitAward" start of the last five.
    const std::pair<std::function<void()>, const char*> calls[] = {
        {[&] { social.submitAward(Value::array({1})); }, "TelvarinSocialAPI::submitAward "},
        {[&] { social.challengeFriend(); }, "TelvarinSocialAPI::challengeFriend"},
        {[&] { social.submitScore(1.5); }, "TelvarinSocialAPI::submitScore"},
        {[&] { social.inviteFriend(std::nullopt); }, "TelvarinSocialAPI::inviteFriend"},
        {[&] { social.postMessage(std::string("m")); }, "TelvarinSocialAPI::postMessage"},
        {[&] { social.saveFriend(1); }, "submitAward saveFriend"},
        {[&] { social.listUsersFriended(1); }, "submitAward listUsersFriended"},
        {[&] { social.listUsersFriending(1); }, "submitAward listUsersFriending"},
        {[&] { social.getFriendship(1, 2); }, "submitAward getFriendship"},
        {[&] { social.deleteFriend(1); }, "submitAward deleteFriend"},
    };
    for (const auto& [call, line] : calls) {
        // The capture lives for one call, so a call that wrote two lines, or none, would fail on
        // its own entry.
        DebugCapture out;
        call();
        EXPECT_EQ(out.lines(), std::vector<std::string>{line});
    }
    // Checked once after the ten calls: not one of them may report completion.
    EXPECT_FALSE(heard);
}

TEST(LeaderboardsMock, EveryCallFailsWithAFreshPayload) {
    LeaderboardsMock boards;
    // Keeps the payload objects themselves and not just their contents, because the last check
    // compares their identity.
    std::vector<std::pair<std::string, Payload>> heard;
    for (const char* t :
         {LeaderboardsEvent::LEADERBOARDS_SUBMIT_SCORE, LeaderboardsEvent::EVENTS_REGISTER_USER,
          LeaderboardsEvent::EVENTS_LIST_ACTIVE, LeaderboardsEvent::EVENTS_GET_EVENT})
        boards.addEventListener(t, listenerOf(&heard, [&](platform::Event& e) {
                                    // The cast is unchecked: it relies on events under these four
                                    // names being LeaderboardsEvent objects.
                                    heard.emplace_back(e.type(), static_cast<LeaderboardsEvent&>(e).data());
                                }));
    DebugCapture out;
    boards.submitScore(10, 1);
    boards.registerUser(1);
    boards.listActiveEvents();
    boards.getEvent(2);
    // Unlike the social API, the leaderboards write nothing to the debug output.
    EXPECT_TRUE(out.lines().empty());
    ASSERT_EQ(heard.size(), 4u);
    // Listed in the order of the calls above, as literal texts, so that a changed constant would
    // be noticed.
    const char* types[] = {"leaderboards_submit_score", "events_register_user", "events_list_event",
                           "events_get_event"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(heard[i].first, types[i]);
        EXPECT_EQ(*heard[i].second.value(),
                  (Value{{"success", false}, {"description", "called outside Game Manager"}}));
    }
    // Equal contents but separate objects: a listener that alters one failure payload leaves the
    // next one untouched.
    EXPECT_NE(heard[0].second.identity(), heard[1].second.identity());
}

// These two events have no copy of their own: a copy is a plain event without their payload.
TEST(SocialEvents, CopiesLoseThePayload) {
    // The first argument is the name of the called method, not the event type, which is fixed. The
    // true after it is not the bubbling flag, as the check below shows.
    SocialApiEvent social(std::string("anything"), true, Value{{"a", 1}});
    EXPECT_EQ(social.type(), "social_api_call_complete");
    EXPECT_FALSE(social.bubbles());
    EXPECT_EQ(social.methodCalled(), Text("anything"));
    auto socialCopy = social.clone();
    EXPECT_EQ(socialCopy->type(), "social_api_call_complete");
    // The type text survives the copy but the class does not, so a handler that is given a copy
    // cannot cast it back to read the payload.
    EXPECT_EQ(std::dynamic_pointer_cast<SocialApiEvent>(socialCopy), nullptr);
    LeaderboardsEvent board(LeaderboardsEvent::LEADERBOARDS_ON_SHOW, Value(1));
    auto boardCopy = board.clone();
    EXPECT_EQ(boardCopy->type(), "leaderboards_on_show");
    EXPECT_EQ(std::dynamic_pointer_cast<LeaderboardsEvent>(boardCopy), nullptr);
}
