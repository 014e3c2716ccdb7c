/*
 * Runs LocalStorageMedium, and a PersistentStore on top of it, against the page's real
 * localStorage. The vtest_storage functions reach that storage past the medium, so a test can
 * plant a text or see what was truly written instead of asking the medium about itself. The
 * storage belongs to the page and is shared by the tests, so the fixture empties it before and
 * after each one.
 */
#include <emscripten.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/host/DebugOutput.h"
#include "platform/store/PersistentStore.h"
#include "platform/store/web/LocalStorageMedium.h"

using namespace platform;

// clang-format off
EM_JS(void, vtest_storage_clear, (), { localStorage.clear(); });

EM_JS(void, vtest_storage_set, (const char* key, const char* value), {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
});

// The text is allocated with _malloc and the caller frees it. lengthBytesUTF8 leaves out the
// closing zero, hence the added byte. A key that is not there gives "(none)".
EM_JS(char*, vtest_storage_get, (const char* key), {
    const v = localStorage.getItem(UTF8ToString(key));
    const text = v === null ? "(none)" : v;
    const len = lengthBytesUTF8(text) + 1;
    const p = _malloc(len);
    stringToUTF8(text, p, len);
    return p;
});

// The page refuses its storage, as a sandboxed frame or a privacy setting does.
EM_JS(void, vtest_storage_refuse, (int refuse), {
    if (refuse) {
        // The page's own descriptor is kept so that its storage can be put back; configurable:
        // true on the replacement is what allows the second defineProperty.
        Module.vtestStorage = Object.getOwnPropertyDescriptor(globalThis, "localStorage");
        Object.defineProperty(globalThis, "localStorage", {
            configurable: true, get: function() { throw new DOMException("The storage is off", "SecurityError"); } });
    } else {
        Object.defineProperty(globalThis, "localStorage", Module.vtestStorage);
    }
});
// clang-format on

namespace {

std::string stored(const std::string& key) {
    char* v = vtest_storage_get(key.c_str());
    std::string s(v);
    free(v);
    return s;
}

class LocalStorage : public ::testing::Test {
  protected:
    void SetUp() override { vtest_storage_clear(); }
    void TearDown() override { vtest_storage_clear(); }
    LocalStorageMedium medium{"test:"};
    std::string error;
};

}  // namespace

TEST_F(LocalStorage, KeepsTheTextUnderItsKey) {
    const std::string text = "{\"name\":\"Zoë, 🐝 and €\"}";
    ASSERT_TRUE(medium.write("save", text, error)) << error;
    EXPECT_EQ(stored("test:save"), text);
    const auto read = medium.read("save");
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.bytes, text);
    EXPECT_TRUE(medium.remove("save", error));
    EXPECT_FALSE(medium.read("save").found);
    EXPECT_TRUE(medium.remove("save", error)) << "nothing saved is no failure";
    EXPECT_FALSE(medium.read("other").found);
}

TEST_F(LocalStorage, SetsAsideWithoutLosingAnything) {
    // The first round takes the plain name, so the second must find it in use and add -2. Each
    // text is the key it should end up under, so a copy put elsewhere shows.
    for (const char* want : {"test:save.unreadable", "test:save.unreadable-2"}) {
        vtest_storage_set("test:save", want);
        std::string movedTo;
        ASSERT_TRUE(medium.setAside("save", movedTo, error)) << error;
        EXPECT_NE(movedTo.find(want), std::string::npos) << movedTo;
        EXPECT_EQ(stored(want), want);
        EXPECT_FALSE(medium.read("save").found);
    }
}

// One setItem of the whole text: when the page's storage is full the old text stays.
TEST_F(LocalStorage, AFullStorageKeepsTheOldText) {
    ASSERT_TRUE(medium.write("save", "old", error));
    // 12 << 20 is 12,582,912 characters, more than browsers let one origin keep, so setItem throws
    // its quota error.
    EXPECT_FALSE(medium.write("save", std::string(12 << 20, 'x'), error));
    EXPECT_NE(error.find("Quota"), std::string::npos) << error;
    EXPECT_EQ(medium.read("save").bytes, "old");
}

TEST_F(LocalStorage, ARefusedStorageFindsNothingAndTakesNothing) {
    // Only EXPECT is used until the refusal is lifted: a failed ASSERT would leave early, and
    // TearDown's clear would then meet the throwing getter.
    vtest_storage_refuse(1);
    const auto read = medium.read("save");
    EXPECT_FALSE(read.found);
    EXPECT_NE(read.error.find("storage is off"), std::string::npos) << read.error;
    EXPECT_FALSE(medium.write("save", "{}", error));
    EXPECT_FALSE(error.empty());
    std::string movedTo;
    EXPECT_FALSE(medium.setAside("save", movedTo, error));
    vtest_storage_refuse(0);
    EXPECT_TRUE(medium.write("save", "{}", error)) << error;
}

// The persistent store on the page's storage: a damaged save is kept aside and reported, and the
// next save reads back with its values as they were.
TEST_F(LocalStorage, AStoreSetsADamagedSaveAsideAndStartsAfresh) {
    auto shared = std::make_shared<LocalStorageMedium>("test:");
    vtest_storage_set("test:game", "{\"format\":\"vandrosk-store\",\"data\":{\"sce");
    {
        // The capture must stand before the store is made, to hear the report of the damage. The
        // block ends this store before another opens the same key.
        DebugCapture debug;
        PersistentStore store("game", shared);
        EXPECT_TRUE(store.data().empty());
        EXPECT_TRUE(debug.contains("test:game.unreadable"))
            << (debug.lines().empty() ? "" : debug.lines()[0]);
        // Index 3 of an empty value makes a list whose places 0 to 2 are null, and those must come
        // back as null.
        store.data()["scenes"][3]["door"]["frame"] = 7;
        store.data()["effectsMuted"] = true;
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(stored("test:game.unreadable"), "{\"format\":\"vandrosk-store\",\"data\":{\"sce");
    PersistentStore again("game", shared);
    EXPECT_TRUE(again.data()["scenes"][0].is_null());
    EXPECT_TRUE(again.data()["scenes"][3]["door"]["frame"].is_number_integer());
    EXPECT_EQ(again.data()["scenes"][3]["door"]["frame"], 7);
    EXPECT_EQ(again.data()["effectsMuted"], true);
}
