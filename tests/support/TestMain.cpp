#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Every test process gets its own empty user data folder, so no test can read or clear the
// player's real saves, whatever store medium it ends up using. Removed again at exit.
struct PrivateDataHome {
    std::filesystem::path dir;
    PrivateDataHome() {
        std::string templ = (std::filesystem::temp_directory_path() / "vandrosk-test-XXXXXX").string();
        if (mkdtemp(templ.data())) {
            dir = templ;
            setenv("XDG_DATA_HOME", dir.c_str(), 1);
        }
    }
    ~PrivateDataHome() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Tests never need a display or a sound card; a caller may still choose other drivers.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    PrivateDataHome dataHome;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
