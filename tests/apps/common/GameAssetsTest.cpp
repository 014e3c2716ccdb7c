/*
 * Builds a folder with one good sound and several entries that only look like sounds, loads it,
 * and compares both the sound manager and the captured debug output with what each entry should
 * cause.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "apps/common/GameAssets.h"
#include "platform/host/DebugOutput.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundManager.h"

namespace fs = std::filesystem;

// What is not a file among the sounds is said, as a damaged recipe is, and the rest load.
TEST(GameAssets, SoundsThatAreNotFilesAreReportedAndTheRestLoad) {
    const fs::path folder = fs::path(testing::TempDir()) / ("sounds-" + std::to_string(::getpid()));
    // Clears what a stopped run with the same process number may have left; a failed ASSERT
    // returns before the removal at the end.
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(std::string(VANDROSK_TEST_FIXTURES) + "/sounds/Beep_Sound.json",
                  folder / "Beep_Sound.json");
    fs::create_directory(folder / "Door_Sound.json");
    // Opening a pipe for reading normally waits for a writer, so a loader that did not check first
    // would hang here.
    ASSERT_EQ(::mkfifo((folder / "Bell_Sound.wav").c_str(), 0600), 0);
    // The link leads to a device that has no end, so reading it whole would not finish.
    fs::create_symlink("/dev/zero", folder / "Surf_Loop.json");
    fs::create_directory(folder / "drafts");  // not a sound by its name: nothing to say

    // Must exist before the loading starts, or the messages would be missed.
    platform::DebugCapture capture;
    platform::SoundManager sounds(std::make_shared<platform::RecordingSoundBackend>());
    EXPECT_EQ(apps::loadSounds(folder.string(), sounds), 1);
    EXPECT_TRUE(sounds.hasSound("Beep_Sound"));
    const struct {
        const char* file;
        const char* says;
    } refused[] = {
        {"Door_Sound.json", "is a folder, not a file"},
        {"Bell_Sound.wav", "is not a regular file"},
        {"Surf_Loop.json", "is not a regular file"},
    };
    // Exactly three lines also proves that the "drafts" folder was passed over in silence.
    ASSERT_EQ(capture.lines().size(), 3u);
    for (const auto& r : refused) {
        SCOPED_TRACE(r.file);
        EXPECT_FALSE(sounds.hasSound(fs::path(r.file).stem().string()));
        EXPECT_TRUE(capture.contains(std::string("sound ") + r.file + ": " + (folder / r.file).string() +
                                     ": cannot be read: it " + r.says));
    }
    fs::remove_all(folder);
}
