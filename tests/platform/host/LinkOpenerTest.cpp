/*
 * Checks which addresses may be opened, how an accepted one reaches an external program, and how
 * the current opener is replaced. The desktop tests run a real child process: a generated script
 * stores its arguments in a file, which is read back once the child has finished.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/DebugOutput.h"
#include "platform/host/LinkOpener.h"
#include "tests/support/MissingPath.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// A stand-in for the desktop's opener that writes the arguments it got, one per NUL.
std::string fakeOpener(const fs::path& folder, const fs::path& out) {
    const fs::path script = folder / "fake-opener";
    // NUL is the one byte an argument cannot contain, so it separates them without ambiguity. The
    // temporary stream closes at the end of this statement, so the script is complete before it is
    // run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << out.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    return script.string();
}

// The closing NUL adds no empty entry, so one argument gives one element; an address split at its
// spaces would give several.
std::vector<std::string> argsIn(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> args;
    std::string a;
    while (std::getline(in, a, '\0')) args.push_back(a);
    return args;
}
}  // namespace

// Shell metacharacters in an address are never interpreted: the opener gets it as one argument.
TEST(DesktopLinkOpener, HandsTheAddressOverAsOneArgument) {
    const fs::path folder = fs::path(testing::TempDir()) / ("links-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The first address embeds several commands that would create this file if a shell ever
    // interpreted it.
    const fs::path canary = folder / "canary";
    const std::string addresses[] = {
        "https://example.com/walkthrough?a=1&b=2;touch " + canary.string() + "|cat $(touch " +
            canary.string() + ") `touch " + canary.string() + "` 'quoted' \"double\" \\ * ~ > " +
            canary.string(),
        "market://details?id=com.example.game&x=$HOME",
        "http://example.com/ spaces and\ttab",
    };
    for (const std::string& address : addresses) {
        const fs::path out = folder / "args";
        // Clears the previous round's output, so a file found later comes from this address.
        fs::remove(out);
        DesktopLinkOpener opener(fakeOpener(folder, out));
        const bool tabbed = address.find('\t') != std::string::npos;
        EXPECT_EQ(opener.open(address), !tabbed) << address;
        // The script runs separately, so its output may only be read after this wait.
        opener.waitForAll();
        if (tabbed) {
            EXPECT_FALSE(fs::exists(out));  // a control character: refused, not opened
            continue;
        }
        EXPECT_EQ(argsIn(out), std::vector<std::string>{address});
        EXPECT_FALSE(fs::exists(canary));
    }
}

TEST(DesktopLinkOpener, OpensOnlyWebAndStoreAddresses) {
    struct Case {
        const char* address;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.com", true},
        {"HTTP://example.com/x", true},
        {"market://details?id=a.b", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-e https://example.com", false},
        {"example.com", false},
        {"https://", false},
        {"https:example.com", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LinkOpener::isOpenable(c.address), c.openable) << c.address;

    DebugCapture capture;
    // With no program at this path, the two failures differ: the file address is refused by the
    // address check, while the web address passes it and fails at starting the program.
    DesktopLinkOpener opener(test_support::missingPath("opener"));
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_TRUE(capture.contains("link not opened"));
    EXPECT_FALSE(opener.open("https://example.com"));  // the opener is missing: said, not fatal
    EXPECT_TRUE(capture.contains("cannot start"));
}

TEST(LinkOpener, RecordsUntilAHostInstallsAnOpener) {
    // Holds only while nothing has been installed earlier in the process.
    auto* recorder = dynamic_cast<RecordingLinkOpener*>(&LinkOpener::current());
    ASSERT_NE(recorder, nullptr);
    LinkOpener::current().open("https://example.com/help");
    EXPECT_EQ(recorder->opened, std::vector<std::string>{"https://example.com/help"});
    auto mine = std::make_shared<RecordingLinkOpener>();
    // The test keeps its own reference to read the record; the earlier raw pointer is not used
    // again, since replacing the opener may free it.
    LinkOpener::install(mine);
    LinkOpener::current().open("market://details?id=x");
    EXPECT_EQ(mine->opened.size(), 1u);
}
