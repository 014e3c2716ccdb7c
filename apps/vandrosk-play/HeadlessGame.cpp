#include "apps/vandrosk-play/HeadlessGame.h"

#include "apps/common/GameAssets.h"
#include "platform/display/Clip.h"
#include "platform/host/HostInfo.h"
#include "platform/render/cairo/StagePicture.h"
#include "platform/store/PersistentStore.h"
#include "platform/store/StoreMedium.h"
#include "platform/time/Random.h"

namespace play {

HeadlessGame::HeadlessGame(const Options& options) {
    if (options.seeded) platform::Random::setSeed(options.seed);
    clock.addHook(platform::FrameClock::Phase::EnterFrame,
                  [] { platform::EventDispatcher::broadcast(platform::Event::ENTER_FRAME); });
    clock.addHook(platform::FrameClock::Phase::Timelines,
                  [this] { platform::Clip::advanceTimelines(*stage); });
    clock.addHook(platform::FrameClock::Phase::FrameScripts, [] { platform::Clip::runFrameScripts(); });
    stage = std::make_shared<platform::Stage>(options.width, options.height);

    const std::string assets = options.assetFolder.empty() ? apps::defaultAssetFolder() : options.assetFolder;
    library = apps::loadLibrary(assets, "mobile");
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

void HeadlessGame::start() {
    main = std::make_shared<game::Main>();
    stage->addChild(main);
}

bool HeadlessGame::screenshot(const std::string& file, std::string& error) {
    if (platform::StagePicture::writePng(*stage, file)) return true;
    error = "cannot write " + file;
    return false;
}

}  // namespace play
