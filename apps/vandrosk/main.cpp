// vandrosk: the touch edition of the game in a desktop window.
#include <locale.h>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "apps/common/CommandLine.h"
#include "apps/common/GameAssets.h"
#include "game/Main.h"
#include "game/purchases/StandInBillingService.h"
#include "platform/app/sdl/SdlHost.h"
#include "platform/host/HostInfo.h"
#include "platform/host/LinkOpener.h"
#include "platform/store/PersistentStore.h"
#include "platform/store/StoreMedium.h"

namespace {

// Unattended runs (tests under Xvfb) must never start a browser: the link is only printed.
class PrintingLinkOpener : public platform::LinkOpener {
  public:
    bool open(const std::string& address) override {
        std::cout << "link: " << address << std::endl;
        return true;
    }
};

// The latest screenshot that an unattended run may ask for: an hour in, the run is stuck anyway.
constexpr double MAX_SCREENSHOT_AFTER = 3600;

const char* USAGE =
    "usage: vandrosk [--window WxH] [--fullscreen] [--store DIR] [--assets DIR]\n"
    "                [--billing unsupported|succeed|fail|cancel|no-products] [--screenshot FILE --after S]\n"
    "                [--print-links] [--url ADDRESS] [--param NAME=VALUE]...\n"
    "  --window      the window's size in pixels (default 1024x768)\n"
    "  --fullscreen  the whole screen\n"
    "  --store DIR   where the saved game and the settings are kept (default: the user's data folder)\n"
    "  --billing     how the stand-in of the device store answers donations (default: unsupported)\n"
    "  --print-links links are printed to standard output instead of opened (unattended runs)\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    // --url and --param belong to the host information; the rest is ours.
    platform::HostInfo info = platform::HostInfo::fromCommandLine(args);
    platform::SdlHostOptions window;
    std::string storeDir = platform::FileStoreMedium::defaultFolder(), assets = apps::defaultAssetFolder();
    std::string billing = "unsupported", screenshot;
    double screenshotAfter = 0;
    bool afterGiven = false, printLinks = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--window" && value(v)) {
            if (!apps::parseSize(v, window.width, window.height)) {
                std::cerr << "vandrosk: --window takes WxH, for example 1280x720\n";
                return 2;
            }
        } else if (a == "--print-links") {
            printLinks = true;
        } else if (a == "--fullscreen") {
            window.fullscreen = true;
        } else if (a == "--store" && value(v)) {
            storeDir = v;
        } else if (a == "--assets" && value(v)) {
            assets = v;
        } else if (a == "--billing" && value(v)) {
            billing = v;
        } else if (a == "--screenshot" && value(v)) {
            screenshot = v;
        } else if (a == "--after" && value(v)) {
            if (!apps::parseSeconds(v, MAX_SCREENSHOT_AFTER, screenshotAfter)) {
                std::cerr << "vandrosk: --after takes seconds from 0 to " << MAX_SCREENSHOT_AFTER << "\n";
                return 2;
            }
            afterGiven = true;
        } else if (a == "--url" || a == "--param") {
            ++i;  // read by the host information
        } else if (a.rfind("--url=", 0) == 0 || a.rfind("--param=", 0) == 0) {
        } else if (a == "--help" || a == "-h") {
            std::cout << USAGE;
            return 0;
        } else {
            std::cerr << "vandrosk: unexpected \"" << a << "\"\n" << USAGE;
            return 2;
        }
    }
    // Alone it would be ignored, and a run that was meant to end by itself would go on for ever.
    if (afterGiven && screenshot.empty()) {
        std::cerr << "vandrosk: --after goes with --screenshot FILE\n" << USAGE;
        return 2;
    }
    game::StandInBillingService::Settings billingSettings;
    if (!game::StandInBillingService::settingsFromName(billing, billingSettings)) {
        std::cerr << "vandrosk: unknown --billing \"" << billing << "\"\n" << USAGE;
        return 2;
    }
    if (storeDir.empty())
        std::cerr << "vandrosk: no data folder is known; progress will not be kept (use --store DIR)\n";

    apps::useFonts(assets);
    // The art is outlined while SDL makes the window, which mostly waits for the display. The
    // reader keeps the "C" locale of its own: SDL's video set-up switches the process's locale for
    // a moment, and numbers in the art must not be read by another one.
    std::future<void> art = std::async(std::launch::async, [&assets] {
        locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        if (c) uselocale(c);
        apps::loadLibrary(assets, "mobile");
        if (c) {
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(c);
        }
    });
    platform::SdlHost host(window);
    art.get();
    if (!host.ok()) {
        std::cerr << "vandrosk: " << host.error() << "\n";
        return 1;
    }
    apps::loadSounds(assets + "/sounds", host.sound());
    // The title's music is wanted first; the window need not wait for any of them.
    host.sound().makeAhead({"MainTheme_Loop"});
    platform::PersistentStore::setDefaultMedium(std::make_shared<platform::FileStoreMedium>(storeDir));
    if (printLinks)
        platform::LinkOpener::install(std::make_shared<PrintingLinkOpener>());
    else
        platform::LinkOpener::install(std::make_shared<platform::DesktopLinkOpener>());
    platform::HostInfo::install(info);
    game::BillingService::install(std::make_shared<game::StandInBillingService>(billingSettings));

    auto main = std::make_shared<game::Main>();
    host.setFlushHook([&main]() { main->flushStore(); });
    host.stage().addChild(main);
    // A picture of the window after a while, for checking the game on a machine without a person.
    std::function<void()> perFrame;
    if (!screenshot.empty()) {
        perFrame = [&]() {
            if (host.clock().now() >= screenshotAfter * 1000) {
                host.saveScreenshot(screenshot);
                host.requestQuit();
            }
        };
    }
    int rc = host.run(perFrame);
    host.stage().removeChild(main);
    main.reset();
    game::BillingService::install(nullptr);
    return rc;
}
