/*
 * Pins how a StorageEvent turns its payload into text and how much of it a copy keeps. On success
 * a payload that is not text is written as JSON; on failure it becomes a plain string. The copy
 * fits being read back from that text as JSON, so text that does not parse ends up as "null".
 */
#include <gtest/gtest.h>

#include "portal_sdk/events/StorageEvents.h"

using namespace portal_sdk;

// The payload's text on a successful and on a failed event, and what their copies carry.
TEST(StorageEvent, TextPayloadsAndCopies) {
    // data is the text of the event itself, and copied is the text of its clone, which may differ.
    struct Case {
        const char* what;
        bool success;
        Value payload;
        const char* data;
        const char* copied;
    };
    // Two cases traced: the text "\"hi\"" is kept with its quotes, but parsing it for the copy
    // takes them off, leaving hi. A failed record prints as "[object Object]", which is not JSON,
    // so its copy holds "null". The keys b and a keep their written order.
    const Case cases[] = {
        {"record, success", true, Value{{"b", 1}, {"a", "x"}}, R"({"b":1,"a":"x"})", R"({"b":1,"a":"x"})"},
        {"list, success", true, Value::array({1, true, nullptr}), "[1,true,null]", "[1,true,null]"},
        {"plain text, success", true, Value("hello"), "hello", "null"},
        {"JSON text, success", true, Value("[1,2]"), "[1,2]", "[1,2]"},
        {"quoted string, success", true, Value("\"hi\""), "\"hi\"", "hi"},
        {"NaN, success", true, Value(std::nan("")), "null", "null"},
        {"none, success", true, Value(), "null", "null"},
        {"number, failure", false, Value(2.5), "2.5", "2.5"},
        {"flag, failure", false, Value(true), "true", "true"},
        {"record, failure", false, Value{{"a", 1}}, "[object Object]", "null"},
        {"text, failure", false, Value("oops"), "oops", "null"},
        {"none, failure", false, Value(), "null", "null"},
    };
    for (const auto& c : cases) {
        StorageEvent e(StorageEvent::GET, c.success, c.payload);
        EXPECT_EQ(e.data(), c.data) << c.what;
        auto copy = std::dynamic_pointer_cast<StorageEvent>(e.clone());
        ASSERT_NE(copy, nullptr) << c.what;
        EXPECT_EQ(copy->data(), c.copied) << c.what;
        // Success is carried over even where the text is not.
        EXPECT_EQ(copy->success(), c.success) << c.what;
        EXPECT_EQ(copy->type(), "get");
        EXPECT_FALSE(e.bubbles());
        EXPECT_FALSE(e.cancelable());
    }
}

// The message is kept as it stands in the copy, with no conversion like that of the storage
// payload.
TEST(StorageEvent, ErrorEventCarriesItsMessage) {
    StorageErrorEvent plain(StorageErrorEvent::TIMEOUT);
    EXPECT_EQ(plain.message(), "");
    StorageErrorEvent full(StorageErrorEvent::DATABASE, "down", true, true);
    auto copy = std::dynamic_pointer_cast<StorageErrorEvent>(full.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->message(), "down");
    EXPECT_EQ(copy->type(), "database");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
}
