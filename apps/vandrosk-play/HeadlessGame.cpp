#include "apps/vandrosk-play/HeadlessGame.h"

#include "apps/common/GameAssets.h"
#include "platform/host/HostInfo.h"
#include "platform/store/PersistentStore.h"
#include "platform/store/StoreMedium.h"
#include "platform/time/Random.h"

namespace play {

HeadlessGame::HeadlessGame(const Options& options)
    : host(options.width, options.height), clock(host.clock()), stage(host.stagePtr()) {
    if (options.seeded) platform::Random::setSeed(options.seed);

    const std::string assets = options.assetFolder.empty() ? apps::defaultAssetFolder() : options.assetFolder;
    library = apps::loadLibrary(assets, "mobile", options.firstArt);
    clock.setFrameRate(library->frameRate());
    stage->setFrameRate(library->frameRate());
    sound = std::make_unique<platform::SoundManager>(soundOut);
    apps::loadSounds(assets + "/sounds", *sound);

    platform::PersistentStore::closeAll();
    platform::PersistentStore::setDefaultMedium(
        std::make_shared<platform::FileStoreMedium>(options.storeFolder));
    platform::LinkOpener::install(links);

    platform::HostInfo info = platform::HostInfo::current();
    if (!options.loaderUrl.empty()) info.loaderUrl = options.loaderUrl;
    info.osName = "Android";
    platform::HostInfo::install(info);

    game::StandInBillingService::Settings billingSettings;
    game::StandInBillingService::settingsFromName(options.billing, billingSettings);
    billing = std::make_shared<game::StandInBillingService>(billingSettings);
    game::BillingService::install(billing);
}

HeadlessGame::~HeadlessGame() {
    if (main) {
        main->flushStore();
        stage->removeChild(main);
    }
    main.reset();
    game::BillingService::install(nullptr);
    platform::PersistentStore::closeAll();
    platform::SymbolLibrary::setCurrent(nullptr);
}

void HeadlessGame::start(std::unique_ptr<game::ContentTables> content) {
    main = std::make_shared<game::Main>(std::move(content));
    stage->addChild(main);
}

bool HeadlessGame::screenshot(const std::string& file, std::string& error) {
    if (host.screenshot(file)) return true;
    error = "cannot write " + file;
    return false;
}

}  // namespace play
