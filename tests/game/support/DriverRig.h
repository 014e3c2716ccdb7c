#pragma once

// A whole driver on a stage with a virtual clock, recorded sound and links, a store on a simulated
// device and a stand-in billing service: what the game sees of a host, for the driver's tests.

#include <memory>
#include <string>
#include <vector>

#include "engine/util/Orvanel.h"
#include "engine/util/Save.h"
#include "game/Main.h"
#include "game/purchases/BillingService.h"
#include "game/purchases/StandInBillingService.h"
#include "platform/app/HeadlessHost.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/host/HostInfo.h"
#include "platform/host/LinkOpener.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundManager.h"
#include "platform/store/PersistentStore.h"
#include "platform/store/StoreMedium.h"
#include "platform/time/FrameClock.h"

namespace rig {

inline std::string fixture(const std::string& relative) {
    return std::string(VANDROSK_TEST_FIXTURES) + "/" + relative;
}

// Which art the driver sees: small stand-ins of the screens, or the game's own art with the
// fixture scenes in front of it.
enum class Art { Screens, Game };

struct Host {
    // With the game's own art, `edition` names the art folder of the edition that is loaded.
    explicit Host(int width = 1024, int height = 768, std::string loaderUrl = "file:///game/vandrosk",
                  Art art = Art::Screens, const std::string& edition = "mobile")
        : headless(width, height), clock(headless.clock()), stage(headless.stagePtr()) {
        library = platform::SymbolLibrary::make();
        if (art == Art::Screens) {
            library->loadFolder(fixture("game/library"));
        } else {
            library->loadFolder(fixture("game/scenes"));
            library->loadFolder(std::string(VANDROSK_SOURCE_DIR) + "/assets/library");
            library->loadFolder(std::string(VANDROSK_SOURCE_DIR) + "/assets/library/" + edition);
        }
        platform::SymbolLibrary::setCurrent(library);
        for (const char* name : {"Click_Sound", "SettingsToggle_Sound", "MainTheme_Loop", "Ding_Sound"}) {
            auto s = std::make_shared<platform::SoundSample>();
            s->rate = 1000;
            s->data.assign(200, 0.5f);
            sound.addSound(name, s);
        }
        platform::PersistentStore::closeAll();
        platform::PersistentStore::setDefaultMedium(device);
        platform::LinkOpener::install(links);
        platform::HostInfo info;
        info.loaderUrl = std::move(loaderUrl);
        info.osName = "Linux";
        platform::HostInfo::install(info);
        game::BillingService::install(billing);
        engine::Orvanel::orvaConnected = false;
        engine::Orvanel::orvanel.reset();
    }
    ~Host() {
        if (main && main->parent() == stage.get()) stage->removeChild(main);
        if (topLevel) stage->removeChild(topLevel);
        main.reset();
        topLevel.reset();
        game::BillingService::install(nullptr);
        platform::PersistentStore::closeAll();
        platform::SymbolLibrary::setCurrent(nullptr);
        platform::HostInfo::install(platform::HostInfo{});
    }

    // Makes the driver and puts it on the stage, as the app does.
    std::shared_ptr<game::Main> start(std::unique_ptr<game::ContentTables> content = nullptr) {
        main = std::make_shared<game::Main>(std::move(content));
        stage->addChild(main);
        return main;
    }
    // Through the splash to the title.
    std::shared_ptr<game::Main> startToTitle(std::unique_ptr<game::ContentTables> content = nullptr) {
        start(std::move(content));
        for (int i = 0; i < 200 && !main->titleScreen; ++i) clock.tick();
        clock.tick();
        return main;
    }

    void run(double seconds) { clock.advance(seconds * 1000); }
    void tap(double x, double y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }
    // A tap on the middle of the object's bounds, in stage pixels.
    void tap(const platform::DisplayObjectPtr& object) {
        auto b = object->getBounds(stage.get());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    platform::DisplayObjectPtr find(const platform::DisplayObjectPtr& in, const std::string& path) {
        return game::Main::path(in.get(), path);
    }
    bool playing(const std::string& name) const { return sound.isPlaying(name); }
    int plays(const std::string& name) const {
        int n = 0;
        for (const auto& c : out->callsOf("play"))
            if (c.label == name) ++n;
        return n;
    }

    platform::HeadlessHost headless;
    platform::FrameClock& clock;
    std::shared_ptr<platform::Stage> stage;
    platform::SymbolLibraryPtr library;
    std::shared_ptr<platform::RecordingSoundBackend> out =
        std::make_shared<platform::RecordingSoundBackend>();
    platform::SoundManager sound{out};
    std::shared_ptr<platform::MemoryStoreMedium> device = std::make_shared<platform::MemoryStoreMedium>();
    std::shared_ptr<platform::RecordingLinkOpener> links = std::make_shared<platform::RecordingLinkOpener>();
    std::shared_ptr<game::StandInBillingService> billing = std::make_shared<game::StandInBillingService>();
    std::shared_ptr<game::Main> main;
    // The top-level object of an edition whose driver is not the stage's child (the preloader's).
    std::shared_ptr<platform::DisplayObject> topLevel;
};

}  // namespace rig
