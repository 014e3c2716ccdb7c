// vandrosk-play: an edition of the game without a window, on a virtual clock, playing a script of
// player actions. For tests, bug reports and replays.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "apps/common/CommandLine.h"
#include "apps/common/GameAssets.h"
#include "apps/vandrosk-play/HeadlessGame.h"
#include "apps/vandrosk-play/Player.h"
#include "apps/vandrosk-play/Script.h"
#include "editions/Edition.h"
#include "platform/host/FileReader.h"

namespace {

const char* USAGE =
    "usage: vandrosk-play --script FILE|- [--store DIR] [--stage WxH] [--shots DIR] [--seed N]\n"
    "                     [--assets DIR] [--billing succeed|fail|cancel|unsupported|no-products]\n"
    "                     [--edition mobile|sponsor_web|portal_web]\n";

// Reads at most the limit from the stream; false when there is more.
bool readAtMost(std::istream& in, std::size_t limit, std::string& text) {
    char buffer[1 << 16];
    // The last read usually ends short of a full buffer and sets the stream's fail state, but
    // gcount() still tells how much arrived; without the second test that tail would be lost.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        // Checked before appending, so text never grows beyond the limit.
        if (text.size() + static_cast<std::size_t>(in.gcount()) > limit) return false;
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    return true;
}

// The script's text, from standard input ("-") or from a file; at most the size a script may have.
bool readScript(const std::string& path, std::string& text, std::string& error) {
    const std::size_t limit = platform::FileReader::limit(platform::FileKind::Script);
    if (path == "-") {
        if (readAtMost(std::cin, limit, text)) return true;
        // The shift turns bytes into MiB: 4194304 would print as 4.
        error = "the script on standard input is longer than the " + std::to_string(limit >> 20) +
                " MiB that a script may have";
        return false;
    }
    auto file = platform::FileReader::read(path, platform::FileKind::Script);
    if (!file.ok()) {
        error = "the script " + path + " " + file.error;
        return false;
    }
    text = std::move(file.bytes);
    return true;
}

}  // namespace

// Exit codes: 0 when every command passed or help was asked for, 1 when a command or an unreadable
// script line failed, 2 when the run could not begin.
int main(int argc, char** argv) {
    std::string scriptPath, storeDir, shotsDir;
    play::HeadlessGame::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it. With none left it returns false, so a
        // trailing "--seed" matches no branch and is reported as unexpected.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--script" && value(v)) {
            scriptPath = v;
        } else if (a == "--store" && value(v)) {
            storeDir = v;
        } else if (a == "--shots" && value(v)) {
            shotsDir = v;
        } else if (a == "--assets" && value(v)) {
            options.assetFolder = v;
        } else if (a == "--billing" && value(v)) {
            // Filled only to find out whether the name is known; the game is given the name
            // itself.
            game::StandInBillingService::Settings ignored;
            if (!game::StandInBillingService::settingsFromName(v, ignored)) {
                std::cerr << "vandrosk-play: unknown billing \"" << v << "\"\n" << USAGE;
                return 2;
            }
            options.billing = v;
        } else if (a == "--edition" && value(v)) {
            if (!editions::isEdition(v)) {
                std::cerr << "vandrosk-play: unknown edition \"" << v << "\"\n" << USAGE;
                return 2;
            }
            options.edition = v;
        } else if (a == "--stage" && value(v)) {
            if (!apps::parseSize(v, options.width, options.height)) {
                std::cerr << "vandrosk-play: --stage takes WxH, for example 1024x768\n";
                return 2;
            }
        } else if (a == "--seed" && value(v)) {
            if (!apps::parseWhole(v, UINT64_MAX, options.seed)) {
                std::cerr << "vandrosk-play: --seed takes a whole number from 0 to " << UINT64_MAX << "\n";
                return 2;
            }
            // Kept apart from the number so that "--seed 0" differs from no seed at all.
            options.seeded = true;
        } else if (a == "--help" || a == "-h") {
            std::cout << USAGE;
            return 0;
        } else {
            std::cerr << "vandrosk-play: unexpected \"" << a << "\"\n" << USAGE;
            return 2;
        }
    }
    if (scriptPath.empty()) {
        std::cerr << USAGE;
        return 2;
    }

    std::string text, error;
    // Read before any folder is made, so a script that cannot be read leaves nothing behind on
    // disk.
    if (!readScript(scriptPath, text, error)) {
        std::cerr << "vandrosk-play: " << error << "\n";
        return 2;
    }
    // Lines with an unclosed quote do not stop the run here; runScript reports them and they make
    // it fail.
    const play::Script script = play::Script::parseText(text);

    namespace fs = std::filesystem;
    std::error_code ec;
    bool temporaryStore = storeDir.empty();
    if (temporaryStore) {
        // mkdtemp writes the folder's final name over the X characters in place, so it needs a
        // writable string, and pattern holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path(ec) / "vandrosk-play-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::cerr << "vandrosk-play: cannot make a store folder\n";
            return 2;
        }
        storeDir = pattern;
    }
    // An error here does not end the run, since commands other than shot do not need the folder.
    if (!shotsDir.empty()) fs::create_directories(shotsDir, ec);
    options.storeFolder = storeDir;

    // The block makes the player and then the game end before the store folder is removed below,
    // so the game is gone by the time its files are.
    bool ok = false;
    {
        if (!options.assetFolder.empty()) apps::useFonts(options.assetFolder);
        play::HeadlessGame game(options);
        game.start();
        play::Player player(game, shotsDir);
        ok = player.runScript(script, std::cout);
    }
    // Only the folder made above is deleted; one given with --store stays, so a later run can go
    // on from its save. A failed removal does not change the exit code.
    if (temporaryStore) fs::remove_all(storeDir, ec);
    return ok ? 0 : 1;
}
