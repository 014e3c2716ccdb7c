/*
 * Checks the SDK's event classes apart from any dispatcher: their defaults, and what clone()
 * keeps. It also checks the exact-match test for media event types, and a midroll that has no
 * video to give.
 */
#include <gtest/gtest.h>

#include "platform/display/Container.h"
#include "portal_sdk/contract/Media.h"
#include "portal_sdk/events/GameManagerEvent.h"
#include "portal_sdk/events/ServiceEvents.h"
#include "portal_sdk/events/TelvarinMediaEvent.h"

using namespace portal_sdk;

TEST(SdkEvents, GameManagerEventDefaultsAndCopy) {
    GameManagerEvent plain(GameManagerEvent::PLAY);
    // An omitted message is empty text, and both flags default to false.
    EXPECT_EQ(plain.message(), "");
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());
    GameManagerEvent full("t", "m", true, true);
    // clone() returns a base pointer; a null cast here would mean that the copy had lost its class
    // and its message.
    auto copy = std::dynamic_pointer_cast<GameManagerEvent>(full.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), "t");
    EXPECT_EQ(copy->message(), "m");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
}

// A copy is of the same class and carries the very same payload object.
TEST(SdkEvents, CopiesShareThePayload) {
    AwardsEvent award(AwardsEvent::STATUS, Value{{"k", 1}}, true, false);
    auto copy = std::dynamic_pointer_cast<AwardsEvent>(award.clone());
    ASSERT_NE(copy, nullptr);
    // Identity is compared, not content: a copy with an equal but separate payload would fail.
    EXPECT_EQ(copy->data().identity(), award.data().identity());
    EXPECT_TRUE(copy->bubbles());
    // An event made without data holds no payload at all.
    EXPECT_TRUE(AlertboxEvent(AlertboxEvent::CLOSE).data().isNone());
    EXPECT_NE(
        std::dynamic_pointer_cast<GameLoaderEvent>(GameLoaderEvent(GameLoaderEvent::GAME_LOADED).clone()),
        nullptr);

    TelvarinMediaEvent media(GameManagerEvent::READY, Value::object());  // any text makes an event
    auto mediaCopy = std::dynamic_pointer_cast<TelvarinMediaEvent>(media.clone());
    ASSERT_NE(mediaCopy, nullptr);
    EXPECT_EQ(mediaCopy->data().identity(), media.data().identity());
    EXPECT_FALSE(media.bubbles());
    EXPECT_FALSE(media.cancelable());
}

TEST(SdkEvents, MediaTypeTest) {
    for (const char* t :
         {"zrplayerready", "zrplayererror", "zrplaybackstart", "zrplaybackend", "zrplayerdestroyed",
          "configreceived", "playerconfigreceived", "metadatareceived", "soundchanged"})
        EXPECT_TRUE(TelvarinMediaEvent::isTypeAllowed(std::string(t))) << t;
    // The match is exact: upper case, a leading space, empty text and no text are all refused, and
    // so is the game manager's ready type, although a media event can be constructed with it.
    for (const Text& t : {Text("ZRPLAYERREADY"), Text("adsconfigrecived"), Text("gamemanager_ready"),
                          Text(""), Text(" zrplayerready"), Text()})
        EXPECT_FALSE(TelvarinMediaEvent::isTypeAllowed(t)) << t.value_or("(none)");
}

TEST(SdkEvents, MidrollOffersNoVideo) {
    GameMidroll midroll;
    // With or without a container the answer is null, so a caller must be ready to go on without a
    // video. The info text is empty but present.
    EXPECT_EQ(midroll.requestVideo(std::make_shared<platform::Container>()), nullptr);
    EXPECT_EQ(midroll.requestVideo(nullptr), nullptr);
    EXPECT_EQ(midroll.infoText(), Text(""));
}
