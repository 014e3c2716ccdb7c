#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/host/DebugOutput.h"
#include "platform/store/PersistentStore.h"

using namespace platform;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const std::string NAME = "ivbiOqkpGGYGO";

// A fresh folder per test case (each case runs in its own process).
std::string tempFolder() {
    const fs::path p = fs::path(testing::TempDir()) / ("store-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream b;
    b << in.rdbuf();
    return b.str();
}

void spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A save shaped like the game's: a sparse scene list (slot 0 empty), item records, settings.
json gameSave() {
    return json::parse(R"({
        "saveExists": true, "effectsMuted": false, "currentSceneID": 4, "lastEntranceName": "Door_Tavern",
        "scenes": [null, {"Vandrosk": {"visible": true, "state": "Normal", "frame": 1, "idleState": "idleNormal",
                                        "talkState": "talkingNormal", "standingPoint": "", "counters": {}}},
                   null, null, {"Parrot": {"visible": false, "state": "Fed", "frame": 12, "idleState": "idle",
                                           "talkState": "talk", "standingPoint": "2", "counters": {"squawks": 3}}}],
        "inventoryItems": [{"className": "Item_Inventory_Banana", "itemName": "Banana",
                            "displayName": "Banana", "description": "Bendy. Yellow. Suspicious."}],
        "scale": 0.75, "greeting": "Grüß dich, ✓"
    })");
}

}  // namespace

// Every kind of value comes back as it went in, ints as ints and the empty slot 0 as a gap, on
// the simulated device and in a real file, after a restart (a new store on the same medium).
TEST(PersistentStore, RoundTripsEveryValueKind) {
    const json values = {{"yes", true},
                         {"no", false},
                         {"whole", 7},
                         {"negative", -2147483647},
                         {"big", 9007199254740993LL},
                         {"real", 0.5},
                         {"text", "Grüß dich ✓"},
                         {"empty", ""},
                         {"gappy", json::array({nullptr, 1, nullptr, "three"})},
                         {"emptyList", json::array()},
                         {"record", {{"inner", {{"deeper", json::array({true})}}}}}};
    auto memory = std::make_shared<MemoryStoreMedium>();
    auto file = std::make_shared<FileStoreMedium>(tempFolder());
    for (const std::shared_ptr<StoreMedium>& medium :
         {std::shared_ptr<StoreMedium>(memory), std::shared_ptr<StoreMedium>(file)}) {
        {
            PersistentStore s(NAME, medium);
            s.data() = values;
            s.data()["scenes"] = gameSave()["scenes"];
            ASSERT_TRUE(s.flush());
        }
        PersistentStore again(NAME, medium);
        json expected = values;
        expected["scenes"] = gameSave()["scenes"];
        EXPECT_EQ(again.data(), expected) << medium->where(NAME);
        EXPECT_TRUE(again.data()["whole"].is_number_integer());
        EXPECT_TRUE(again.data()["real"].is_number_float());
        EXPECT_TRUE(again.data()["scenes"][0].is_null());
        EXPECT_EQ(again.data()["scenes"].size(), 5u);
    }
}

// Writes stay in memory until flush; clear empties memory and device and the store goes on.
TEST(PersistentStore, WritesReachTheDeviceOnlyWhenAskedAndClearEmptiesBoth) {
    auto medium = std::make_shared<MemoryStoreMedium>();
    PersistentStore s(NAME, medium);
    EXPECT_TRUE(s.data().empty());  // a first start: nothing saved, nothing reported
    s.data()["hints"] = true;
    EXPECT_TRUE(PersistentStore(NAME, medium).data().empty());
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(PersistentStore(NAME, medium).data()["hints"], true);

    EXPECT_TRUE(s.clear());
    EXPECT_TRUE(s.data().empty());
    EXPECT_TRUE(medium->device.empty());
    EXPECT_TRUE(PersistentStore(NAME, medium).data().empty());
    s.data()["effectsMuted"] = true;
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(PersistentStore(NAME, medium).data()["effectsMuted"], true);
}

// A real save cut short at every byte: each load gives the whole old save or an empty store with
// a warning; nothing crashes and the bytes are never lost.
TEST(PersistentStore, TruncatedSaveLoadsAsOldSaveOrEmptyAndIsKept) {
    const std::string folder = tempFolder();
    auto medium = std::make_shared<FileStoreMedium>(folder);
    {
        PersistentStore s(NAME, medium);
        s.data() = gameSave();
        ASSERT_TRUE(s.flush());
    }
    const std::string path = medium->path(NAME);
    const std::string full = slurp(path);
    ASSERT_GT(full.size(), 500u);
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        spit(path, full.substr(0, cut));
        DebugOutput::forgetReported();
        DebugCapture capture;
        PersistentStore s(NAME, medium);
        const json& d = s.data();
        if (d.empty()) {
            ASSERT_EQ(capture.lines().size(), 1u) << "cut at " << cut;
            EXPECT_NE(capture.lines()[0].find(path + ".unreadable"), std::string::npos);
            ASSERT_EQ(slurp(path + ".unreadable"), full.substr(0, cut)) << "cut at " << cut;
            fs::remove(path + ".unreadable");
        } else {
            ASSERT_EQ(d, gameSave()) << "cut at " << cut;
            EXPECT_TRUE(capture.lines().empty());
            EXPECT_EQ(slurp(path), full.substr(0, cut));
        }
    }
}

// Files that are not our save are set aside, each reported once, and an existing set-aside file
// is never overwritten.
TEST(PersistentStore, ForeignFilesAreSetAsideAndReportedOnce) {
    const std::string folder = tempFolder();
    auto medium = std::make_shared<FileStoreMedium>(folder);
    const std::string path = medium->path(NAME);
    const std::string cases[] = {
        "",
        std::string("\x00\xff\xfe garbage", 12),
        "[1, 2, 3]",
        R"({"saveExists": true})",
        R"({"format": "vandrosk-store", "version": 1, "store": "someOtherStore", "data": {}})",
        R"({"format": "vandrosk-store", "version": 1, "store": "ivbiOqkpGGYGO", "data": [1]})",
        R"({"format": "vandrosk-store", "version": 99, "store": "ivbiOqkpGGYGO", "data": {}})",
        R"({"format": 5, "version": "1", "store": "ivbiOqkpGGYGO", "data": {}})",
    };
    int n = 0;
    for (const std::string& bytes : cases) {
        ++n;
        spit(path, bytes);
        DebugOutput::forgetReported();
        DebugCapture capture;
        PersistentStore s(NAME, medium);
        EXPECT_TRUE(s.data().empty()) << bytes;
        PersistentStore(NAME, medium).data();  // nothing left to report the second time
        EXPECT_EQ(capture.lines().size(), 1u) << bytes;
        const std::string kept = path + ".unreadable" + (n > 1 ? "-" + std::to_string(n) : "");
        EXPECT_EQ(slurp(kept), bytes);
        EXPECT_FALSE(fs::exists(path));
    }
}

// A save the device holds but will not hand over is moved aside before anything is saved; when it
// cannot even be moved, nothing is ever written over it or cleared.
TEST(PersistentStore, ASaveThatCannotBeReadIsNeverWrittenOver) {
    const std::string saved =
        R"({"format": "vandrosk-store", "version": 1, "store": "ivbiOqkpGGYGO", "data": {"scene": 4}})";
    for (bool canMoveAside : {true, false}) {
        SCOPED_TRACE(canMoveAside ? "moved aside" : "stuck");
        auto medium = std::make_shared<MemoryStoreMedium>();
        medium->device[NAME] = saved;
        medium->readError = "cannot open memory:" + std::string(NAME) + ": permission denied";
        medium->failSetAside = !canMoveAside;
        DebugOutput::forgetReported();
        DebugCapture capture;
        PersistentStore s(NAME, medium);
        EXPECT_TRUE(s.data().empty());
        EXPECT_TRUE(capture.contains("permission denied"));
        s.data()["scene"] = 1;
        EXPECT_EQ(s.flush(), canMoveAside);
        EXPECT_EQ(s.flushError().empty(), canMoveAside);
        EXPECT_EQ(s.clear(), canMoveAside);
        const std::string& kept = canMoveAside ? medium->setAsideImages[NAME] : medium->device[NAME];
        EXPECT_EQ(kept, saved);
    }
}

// An image nested far deeper than any save (lists or records, a hundred thousand levels) is set
// aside like other damage instead of overflowing the stack; data that deep is never written, so what
// the game saves it can always read back.
TEST(PersistentStore, DeeplyNestedImagesAreSetAsideAndNeverWritten) {
    const std::string folder = tempFolder();
    auto medium = std::make_shared<FileStoreMedium>(folder);
    const std::string path = medium->path(NAME);
    const std::string head =
        R"({"format": "vandrosk-store", "version": 1, "store": "ivbiOqkpGGYGO", "data": {"x": )";
    const int levels = 100000;
    const std::string cases[] = {
        head + std::string(levels, '[') + std::string(levels, ']') + "}}",
        head +
            [&] {
                std::string s;
                for (int i = 0; i < levels; ++i) s += R"({"a": )";
                return s + "1" + std::string(levels, '}');
            }() +
            "}}",
    };
    for (const std::string& bytes : cases) {
        spit(path, bytes);
        DebugOutput::forgetReported();
        DebugCapture capture;
        PersistentStore s(NAME, medium);
        EXPECT_TRUE(s.data().empty());
        EXPECT_TRUE(capture.contains("nested too deeply"));
        EXPECT_EQ(slurp(path + ".unreadable"), bytes);
        fs::remove(path + ".unreadable");
    }

    // Just below the limit round-trips; one level more is refused and the previous save stays.
    auto nested = [](int depth) {
        json v = json::array();
        for (int i = 1; i < depth; ++i) v = json::array({std::move(v)});
        return v;
    };
    PersistentStore s(NAME, medium);
    s.data()["x"] = nested(254);  // with the record around it, 255 levels of data
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(PersistentStore(NAME, medium).data()["x"], nested(254));
    s.data()["x"] = nested(255);
    DebugCapture capture;
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(capture.contains("nested more than"));
    EXPECT_EQ(PersistentStore(NAME, medium).data()["x"], nested(254));
}

// A crash at any step of a write (the temporary file made but not yet renamed, say) leaves the
// previous save readable; the failed flush says so; the next flush succeeds.
TEST(PersistentStore, InterruptedWriteKeepsThePreviousSave) {
    for (const char* step : {"open", "write", "sync", "rename"}) {
        const std::string folder = tempFolder();
        auto medium = std::make_shared<FileStoreMedium>(folder);
        PersistentStore s(NAME, medium);
        s.data()["currentSceneID"] = 3;
        ASSERT_TRUE(s.flush());
        s.data()["currentSceneID"] = 9;
        medium->crashBefore = [&](const std::string& at) { return at == step; };
        DebugCapture capture;
        EXPECT_FALSE(s.flush()) << step;
        EXPECT_TRUE(capture.contains("saving ivbiOqkpGGYGO failed")) << step;
        EXPECT_EQ(PersistentStore(NAME, medium).data()["currentSceneID"], 3) << step;
        medium->crashBefore = nullptr;
        EXPECT_TRUE(s.flush()) << step;
        EXPECT_EQ(PersistentStore(NAME, medium).data()["currentSceneID"], 9) << step;
    }
}

// The temporary file of a write is always a new one: a link planted where one used to go (to a file
// outside the store, or dangling) is neither followed nor written through, and nothing is left over.
TEST(PersistentStore, WritesNeverFollowALinkBesideTheSave) {
    const std::string folder = tempFolder(), outside = folder + "/outside";
    fs::create_directories(outside);
    spit(outside + "/precious", "mine");
    const std::string store = folder + "/store";
    auto medium = std::make_shared<FileStoreMedium>(store);
    fs::create_directories(store);
    const std::string path = medium->path(NAME);
    fs::create_symlink(outside + "/precious", path + ".tmp");
    fs::create_symlink(outside + "/not-yet", path + ".tmp-000000");
    PersistentStore s(NAME, medium);
    s.data()["currentSceneID"] = 3;
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(PersistentStore(NAME, medium).data()["currentSceneID"], 3);
    EXPECT_EQ(slurp(outside + "/precious"), "mine");
    EXPECT_FALSE(fs::exists(outside + "/not-yet"));
    EXPECT_EQ(std::distance(fs::directory_iterator(store), fs::directory_iterator()), 3);  // save, links
}

// A write that cannot happen is reported and answered false, never silent.
TEST(PersistentStore, FailedWritesAreReported) {
    const std::string folder = tempFolder();
    spit(folder + "/plain-file", "x");
    auto memory = std::make_shared<MemoryStoreMedium>();
    memory->failWrites = true;
    const std::shared_ptr<StoreMedium> media[] = {
        std::make_shared<FileStoreMedium>(folder + "/plain-file/sub"),  // a folder inside a file
        std::make_shared<FileStoreMedium>(""),                          // no data folder at all
        memory,
    };
    for (const auto& medium : media) {
        DebugCapture capture;
        PersistentStore s(NAME, medium);
        s.data()["saveExists"] = true;
        EXPECT_FALSE(s.flush());
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find("saving ivbiOqkpGGYGO failed: "), std::string::npos);
        EXPECT_GT(capture.lines()[0].size(), 40u);  // with the reason
        EXPECT_FALSE(s.flushError().empty());
        EXPECT_NE(capture.lines()[0].find(s.flushError()), std::string::npos);
    }

    // A save too large to be read back is not written: the previous one stays.
    auto medium = std::make_shared<FileStoreMedium>(folder);
    PersistentStore s(NAME, medium);
    s.data()["currentSceneID"] = 3;
    ASSERT_TRUE(s.flush());
    s.data()["junk"] = std::string(16 << 20, 'x');
    DebugCapture capture;
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(capture.contains("MiB that can be read back"));
    EXPECT_EQ(PersistentStore(NAME, medium).data(), json({{"currentSceneID", 3}}));
    // Until a write works again.
    s.data().erase("junk");
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(s.flushError(), "");
}

// No store name reaches outside the data folder, and distinct names stay distinct files.
TEST(PersistentStore, StoreNamesStayInsideTheDataFolder) {
    struct Case {
        std::string name, file;
    };
    const Case cases[] = {
        {"ivbiOqkpGGYGO", "ivbiOqkpGGYGO.json"},
        {"userDataPLOVA", "userDataPLOVA.json"},
        {"../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.json"},
        {"a.b", "a%2Eb.json"},
        {"a_b", "a_b.json"},
        {"", "%.json"},
        {std::string("nul\0byte", 8), "nul%00byte.json"},
    };
    const std::string folder = tempFolder();
    auto medium = std::make_shared<FileStoreMedium>(folder);
    for (const auto& c : cases) {
        EXPECT_EQ(FileStoreMedium::fileName(c.name), c.file);
        PersistentStore s(c.name, medium);
        s.data()["x"] = 1;
        ASSERT_TRUE(s.flush()) << c.file;
        EXPECT_TRUE(fs::exists(folder + "/" + c.file)) << c.file;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 7);
    const std::string longName(300, 'x');
    EXPECT_LE(FileStoreMedium::fileName(longName).size(), 130u);
    EXPECT_NE(FileStoreMedium::fileName(longName), FileStoreMedium::fileName(longName + "y"));
}

TEST(PersistentStore, DataFolderFollowsXdg) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(FileStoreMedium::defaultFolder(), "/srv/data/vandrosk");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(FileStoreMedium::defaultFolder(), "/home/player/.local/share/vandrosk");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FileStoreMedium::defaultFolder(), "/home/player/.local/share/vandrosk");
}

// The game's handle: one store per name for the whole run, on the medium the host chose.
TEST(PersistentStore, GetLocalOpensOneStorePerName) {
    auto medium = std::make_shared<MemoryStoreMedium>();
    PersistentStore::setDefaultMedium(medium);
    PersistentStore& a = PersistentStore::getLocal(NAME);
    EXPECT_EQ(&a, &PersistentStore::getLocal(NAME));
    a.data()["completed"] = true;
    PersistentStore::getLocal("other").data()["x"] = 1;
    EXPECT_TRUE(PersistentStore::flushAll());
    EXPECT_EQ(medium->device.size(), 2u);
    PersistentStore::closeAll();
    EXPECT_EQ(PersistentStore::getLocal(NAME).data()["completed"], true);
    PersistentStore::closeAll();
}
