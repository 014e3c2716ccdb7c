/*
 * Assembles a game that runs without a window. The constructor loads the art and sounds, then
 * replaces services shared by the whole process (store medium, link opener, wall clock, host
 * details, billing) with its own; start then builds the edition's top-level object and puts it on
 * the stage. Because those services are shared, two instances alive at once would displace each
 * other's. The destructor saves and releases the game before it closes the stores and clears the
 * current library.
 */
#include "apps/vandrosk-play/HeadlessGame.h"

#include "apps/common/GameAssets.h"
#include "editions/Edition.h"
#include "platform/host/HostInfo.h"
#include "platform/store/PersistentStore.h"
#include "platform/store/StoreMedium.h"
#include "platform/time/Random.h"
#include "platform/time/WallClock.h"

namespace play {

namespace {
// 1 June 2026, midnight UTC.
constexpr double START_OF_TIME_MS = 1780272000000.0;
}  // namespace

// The host comes first because clock and stage are taken from it; members are initialised in the
// order the class declares them.
HeadlessGame::HeadlessGame(const Options& options)
    : host(options.width, options.height),
      clock(host.clock()),
      stage(host.stagePtr()),
      edition_(options.edition) {
    // Seeded before anything is loaded or built, so that later draws from this generator start
    // from the same state.
    if (options.seeded) platform::Random::setSeed(options.seed);

    const std::string assets = options.assetFolder.empty() ? apps::defaultAssetFolder() : options.assetFolder;
    library = apps::loadLibrary(assets, options.edition, options.firstArt);
    clock.setFrameRate(library->frameRate());
    stage->setFrameRate(library->frameRate());
    sound = std::make_unique<platform::SoundManager>(soundOut);
    apps::loadSounds(assets + "/sounds", *sound);

    // Closed before the medium changes, so no store opened earlier stays in use on the old one.
    platform::PersistentStore::closeAll();
    platform::PersistentStore::setDefaultMedium(
        std::make_shared<platform::FileStoreMedium>(options.storeFolder));
    platform::LinkOpener::install(links);

    // The calendar runs with the frames, from a fixed day, so that every run sees the same times.
    platform::WallClock::setSource([this]() { return START_OF_TIME_MS + clock.now(); });

    // Starts from a copy of the current details, so whatever is not set here keeps its value.
    platform::HostInfo info = platform::HostInfo::current();
    if (!options.loaderUrl.empty()) info.loaderUrl = options.loaderUrl;
    info.osName = "Android";
    platform::HostInfo::install(info);

    game::StandInBillingService::Settings billingSettings;
    game::StandInBillingService::settingsFromName(options.billing, billingSettings);
    billing = std::make_shared<game::StandInBillingService>(billingSettings);
    game::BillingService::install(billing);
}

// The order matters. The time source and the hook both refer to this object and go first; the
// driver flushes while its store is still open; the game's objects are released before the library
// stops being current.
HeadlessGame::~HeadlessGame() {
    platform::WallClock::setSource(nullptr);
    if (driverWatch_) clock.removeHook(driverWatch_);
    if (main) main->flushStore();
    if (topLevel) stage->removeChild(topLevel);
    main.reset();
    topLevel.reset();
    game::BillingService::install(nullptr);
    platform::PersistentStore::closeAll();
    platform::SymbolLibrary::setCurrent(nullptr);
}

void HeadlessGame::start(std::unique_ptr<game::ContentTables> content) {
    editions::StartOptions options;
    if (content) {
        // The first driver gets the tables; a later one (none is made in a run) the game's own.
        auto given = std::make_shared<std::unique_ptr<game::ContentTables>>(std::move(content));
        options.content = [given]() { return std::move(*given); };
    }
    topLevel = editions::makeTopLevel(edition_, options);
    if (!topLevel) return;
    stage->addChild(topLevel);
    main = editions::driverOf(topLevel);
    // With no driver yet, each frame looks for one until it appears. The hook stays registered
    // afterwards but does nothing more.
    if (!main)
        driverWatch_ = clock.addHook(platform::FrameClock::Phase::EnterFrame, [this]() {
            if (!main) main = editions::driverOf(topLevel);
        });
}

std::shared_ptr<sponsor_web::Preloader> HeadlessGame::preloader() const {
    // The cast also gives null before start has made a top-level object.
    return std::dynamic_pointer_cast<sponsor_web::Preloader>(topLevel);
}

bool HeadlessGame::screenshot(const std::string& file, std::string& error) {
    if (host.screenshot(file)) return true;
    error = "cannot write " + file;
    return false;
}

}  // namespace play
