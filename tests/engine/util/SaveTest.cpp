/*
 * Checks which saved values survive a flush, a restart and a clear, and what counts as a set flag.
 * Save is reached through static calls, so each test creates a fresh MemoryStore before its first
 * read or write.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixtures.h"
#include "engine/util/Save.h"

using engine::Save;

TEST(Save, AFirstStartReadsEveryKeyAsEmpty) {
    fixtures::MemoryStore store;
    EXPECT_EQ(Save::userData().name(), "ivbiOqkpGGYGO");
    for (const char* key : {"saveExists", "effectsMuted", "hints", "completed", "Banana"})
        EXPECT_FALSE(Save::flag(key));
    EXPECT_FALSE(Save::data().contains("scenes"));
}

TEST(Save, FlushKeepsKeysOverARestartAndClearEmptiesMemoryAndDevice) {
    fixtures::MemoryStore store;
    Save::data()["saveExists"] = true;
    Save::data()["hints"] = true;
    Save::data()["currentSceneID"] = 4;
    EXPECT_TRUE(Save::flush());
    store.restart();
    EXPECT_TRUE(Save::flag("saveExists"));
    EXPECT_EQ(Save::data()["currentSceneID"], 4);

    Save::data()["effectsMuted"] = true;  // written, never flushed
    Save::clear();
    EXPECT_FALSE(Save::flag("saveExists"));
    EXPECT_FALSE(Save::flag("effectsMuted"));
    // Without this second restart only the memory would be tested; the flushed saveExists and
    // hints must be gone from the device too.
    store.restart();
    EXPECT_FALSE(Save::flag("saveExists"));
    EXPECT_FALSE(Save::flag("hints"));
    Save::data()["hints"] = true;  // still usable
    EXPECT_TRUE(Save::flag("hints"));
}

TEST(Save, FlagsAreTrueOnlyForBooleanTrue) {
    fixtures::MemoryStore store;
    // The number 1 and the text "true" both read as false, so a flag has to be written as a
    // boolean.
    Save::data()["a"] = 1;
    Save::data()["b"] = "true";
    Save::data()["c"] = false;
    Save::data()["d"] = true;
    EXPECT_FALSE(Save::flag("a"));
    EXPECT_FALSE(Save::flag("b"));
    EXPECT_FALSE(Save::flag("c"));
    EXPECT_TRUE(Save::flag("d"));
}
