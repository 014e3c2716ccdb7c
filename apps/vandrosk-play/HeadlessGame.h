#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editions/sponsor_web/Preloader.h"
#include "game/Main.h"
#include "game/purchases/StandInBillingService.h"
#include "platform/app/HeadlessHost.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Stage.h"
#include "platform/host/LinkOpener.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundManager.h"
#include "platform/time/FrameClock.h"

namespace play {

// An edition of the game without a window: the stage on a virtual clock, sound recorded instead of
// played, links recorded instead of opened, the store in a folder, and the stand-in billing.
class HeadlessGame {
  public:
    struct Options {
        int width = 1024;
        int height = 768;
        std::string storeFolder;  // required
        std::string assetFolder;  // empty: the build's assets
        bool seeded = false;
        std::uint64_t seed = 0;
        std::string billing = "succeed";  // a StandInBillingService setting name
        std::string loaderUrl;            // empty: the program's own file
        std::string edition = "mobile";   // "mobile", "sponsor_web" or "portal_web"
        // Art folders loaded before the game's own, whose symbols win (test scenes).
        std::vector<std::string> firstArt;
    };

    explicit HeadlessGame(const Options& options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Makes the edition's top-level object and puts it on the stage: the driver (with the game's
    // content unless other tables are given), whose splash starts, or the sponsor edition's
    // preloader, which makes the driver when Continue is pressed.
    void start(std::unique_ptr<game::ContentTables> content = nullptr);
    // The sponsor edition's preloader (null in the other editions).
    std::shared_ptr<sponsor_web::Preloader> preloader() const;
    void tick() { clock.tick(); }
    void advance(double seconds) { clock.advance(seconds * 1000); }
    double seconds() const { return clock.now() / 1000; }
    // A PNG of the stage as the player sees it; false with the reason when it cannot be written.
    bool screenshot(const std::string& file, std::string& error);

    platform::HeadlessHost host;
    platform::FrameClock& clock;
    std::shared_ptr<platform::Stage> stage;
    platform::SymbolLibraryPtr library;
    std::shared_ptr<platform::RecordingSoundBackend> soundOut =
        std::make_shared<platform::RecordingSoundBackend>();
    std::unique_ptr<platform::SoundManager> sound;
    std::shared_ptr<platform::RecordingLinkOpener> links = std::make_shared<platform::RecordingLinkOpener>();
    std::shared_ptr<game::StandInBillingService> billing;
    std::shared_ptr<platform::DisplayObject> topLevel;
    // The driver; in the sponsor edition null until the preloader has made it.
    std::shared_ptr<game::Main> main;

  private:
    std::string edition_;
    platform::FrameClock::HookId driverWatch_ = 0;
};

}  // namespace play
