#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Font.h"
#include "platform/host/DebugOutput.h"
#include "platform/host/FileReader.h"
#include "platform/sound/SoundRecipe.h"
#include "platform/store/PersistentStore.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string tempFolder() {
    // Named for the test as well: under node every WebAssembly process has the same pid.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const fs::path p =
        fs::path(testing::TempDir()) / ("reader-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

// What can sit at a path instead of the file the game wants, each made at `at`.
struct Hostile {
    const char* name;
    std::function<void(const std::string& at)> make;
    const char* says;
};

const Hostile HOSTILE[] = {
    {"folder", [](const std::string& at) { fs::create_directory(at); }, "is a folder"},
#ifndef __EMSCRIPTEN__  // the web build's file systems have no FIFOs (node's raw one fakes them)
    {"fifo", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
     "is not a regular file"},
#endif
    {"endless device", [](const std::string& at) { fs::create_symlink("/dev/zero", at); },
     "is not a regular file"},
};

}  // namespace

// Only a regular file within its kind's limit is read; links to one are followed; whatever else is
// there is refused with a reason, without opening or waiting on it.
TEST(FileReader, ReadsOnlyRegularFilesWithinTheirLimit) {
    const std::string folder = tempFolder();
    std::ofstream(folder + "/plain") << "hello";
    std::ofstream(folder + "/empty");
    fs::create_symlink(folder + "/plain", folder + "/link");
    fs::create_symlink(folder + "/nowhere", folder + "/dangling");
    // Sparse, so it costs no disk: one byte over the limit of a script.
    const std::size_t scriptLimit = FileReader::limit(FileKind::Script);
    std::ofstream(folder + "/big").close();
    fs::resize_file(folder + "/big", scriptLimit + 1);
    for (const auto& h : HOSTILE) h.make(folder + "/" + h.name);

    struct Case {
        std::string file;
        FileKind kind;
        bool ok, missing;
        std::string bytes, says;
    };
    const Case cases[] = {
        {"plain", FileKind::Font, true, false, "hello", ""},
        {"empty", FileKind::Save, true, false, "", ""},
        {"link", FileKind::Library, true, false, "hello", ""},
        {"absent", FileKind::Save, false, true, "", "does not exist"},
        {"dangling", FileKind::Save, false, true, "", "does not exist"},
        {"big", FileKind::Script, false, false, "", "larger than the 4 MiB that a script may have"},
        {"big", FileKind::Sound, true, false, std::string(scriptLimit + 1, '\0'), ""},
        {"folder", FileKind::Font, false, false, "", "is a folder"},
#ifndef __EMSCRIPTEN__
        {"fifo", FileKind::Save, false, false, "", "is not a regular file"},
#endif
        {"endless device", FileKind::Sound, false, false, "", "is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const FileContents got = FileReader::read(folder + "/" + c.file, c.kind);
        EXPECT_EQ(got.ok(), c.ok);
        EXPECT_EQ(got.missing, c.missing);
        EXPECT_EQ(got.bytes, c.bytes);
        EXPECT_NE(got.error.find(c.says), std::string::npos) << got.error;
    }
}

// Every reader of the game's files goes through it: a font, a library file, a sound and a save
// that are a folder, a FIFO or a link to an endless device are each reported (or set aside, for the
// save) and the game goes on, instead of aborting, hanging or filling the memory.
TEST(FileReader, EveryFileTheGameReadsRefusesWhatIsNotAFile) {
    for (const auto& h : HOSTILE) {
        SCOPED_TRACE(h.name);
        const std::string folder = tempFolder();
        DebugOutput::forgetReported();
        DebugCapture capture;

        h.make(folder + "/DejaVuSans.ttf");
        auto face = Font::open(folder + "/DejaVuSans.ttf");
        EXPECT_FALSE(face->loaded());
        EXPECT_GT(face->advance(U'a', 10), 0);
        EXPECT_TRUE(capture.contains(h.says));

        h.make(folder + "/scenes.json");
        auto library = SymbolLibrary::make();
        EXPECT_FALSE(library->loadFile(folder + "/scenes.json"));

        h.make(folder + "/Door_Sound.json");
        std::string error;
        EXPECT_FALSE(SoundRecipe::loadFile(folder + "/Door_Sound.json", &error));
        EXPECT_NE(error.find(h.says), std::string::npos) << error;

        auto medium = std::make_shared<FileStoreMedium>(folder);
        const std::string save = medium->path("ivbiOqkpGGYGO");
        h.make(save);
        {
            PersistentStore store("ivbiOqkpGGYGO", medium);
            EXPECT_TRUE(store.data().empty());
            store.data()["saveExists"] = true;
            EXPECT_TRUE(store.flush());
        }
        EXPECT_EQ(PersistentStore("ivbiOqkpGGYGO", medium).data()["saveExists"], true);
        // What was there is kept beside the save, untouched.
        EXPECT_TRUE(fs::exists(fs::symlink_status(save + ".unreadable")));
        EXPECT_TRUE(capture.contains("scenes.json: cannot be read: it " + std::string(h.says)));
        EXPECT_TRUE(capture.contains("it was kept as " + save + ".unreadable"));
    }
}
