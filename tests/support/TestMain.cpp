#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Every test process gets its own empty user data folder, so no test can read or clear the
// player's real saves, whatever store medium it ends up using, and its own temporary folder inside
// it, so that what tests leave there does not pile up. Removed again at exit, unless a test failed
// (its pictures and files may tell why).
struct PrivateFolders {
    std::filesystem::path dir;
    PrivateFolders() {
        std::string templ = (std::filesystem::temp_directory_path() / "vandrosk-test-XXXXXX").string();
        if (!mkdtemp(templ.data())) return;
        dir = templ;
        setenv("XDG_DATA_HOME", dir.c_str(), 1);
        std::error_code ec;
        const auto tmp = dir / "tmp";
        if (std::filesystem::create_directory(tmp, ec)) {
            setenv("TMPDIR", tmp.c_str(), 1);              // std::filesystem::temp_directory_path
            setenv("TEST_TMPDIR", (tmp / "").c_str(), 1);  // testing::TempDir
        }
    }
    ~PrivateFolders() {
        if (dir.empty()) return;
        if (testing::UnitTest::GetInstance()->Failed()) {
            std::fprintf(stderr, "the test's files are kept in %s\n", dir.c_str());
            return;
        }
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Tests never need a display or a sound card; a caller may still choose other drivers.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    PrivateFolders folders;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
