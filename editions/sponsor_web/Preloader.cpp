#include "editions/sponsor_web/Preloader.h"

#include <algorithm>
#include <cmath>

#include "editions/sponsor_web/DisplayAd.h"
#include "editions/sponsor_web/SponsorLinks.h"
#include "engine/util/Common.h"
#include "game/Main.h"
#include "platform/assets/ClassRegistry.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"
#include "platform/host/DebugOutput.h"
#include "platform/host/HostInfo.h"
#include "platform/host/LoadProgress.h"
#include "platform/time/WallClock.h"

namespace sponsor_web {

namespace {
constexpr int LAST_FRAME = 100;
}  // namespace

Preloader::Preloader() : mainClass("Main") {
    setName("preloader");
    // The screen needs the stage, which a host gives the top-level object right after making it.
    addedListener_ = addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event& e) {
        if (e.target() != this) return;
        removeEventListener(addedListener_);
        createCustomDisplay();
    });
}

Preloader::~Preloader() = default;

const platform::HostInfo& Preloader::getMainLoaderInfo() {
    return platform::HostInfo::current();
}

void Preloader::showProblem(const std::string& text) {
    if (auto old = getChildByName("message")) removeChild(old);
    auto banner = game::Main::makeBanner(text);
    // In the progress bar's place when there is one: it will not move any more.
    double top = stage() ? stage()->stageHeight() / 2 : 0;
    if (auto bar = preloaderScreen ? preloaderScreen->getChildByName("preloader") : nullptr) {
        top = bar->getBounds(this).y;
        bar->setVisible(false);
    }
    banner->setPosition(stage() ? stage()->stageWidth() / 2 : 0, top);
    addChild(banner);
}

// Real time, not frames: the ad is shown for five seconds however slowly the page draws.
double Preloader::now() {
    return platform::WallClock::nowMs();
}

void Preloader::createCustomDisplay() {
    preloaderScreen = engine::Common::getClipFromName(SCREEN_SYMBOL);
    // Scaled once to the stage's height and left at the top-left corner.
    const double scale = stage()->stageHeight() / game::Main::DESIGN_HEIGHT;
    preloaderScreen->setScale(scale);

    branding_ = std::make_unique<Branding>(MAIN_BRANDING_STRING, std::vector<Branding::HostRule>{},
                                           getMainLoaderInfo());
    startTime = now();

    ad_ = std::make_shared<DisplayAd>(SponsorLinks::AD_CONTENT_SPOT);
    if (auto container =
            std::dynamic_pointer_cast<platform::Container>(preloaderScreen->getChildByName("container")))
        container->addChild(ad_);
    // No tracker exists yet: this link sends no analytics event.
    if (auto maker = preloaderScreen->getChildByName("btnVandrosk"))
        engine::Common::createLink(*maker, SponsorLinks::MAKER_HOME);
    if (auto button = preloaderScreen->getChildByName("btnContinue")) {
        button->setButtonMode(true);
        continueListener_ = button->addEventListener(platform::PointerEvent::CLICK,
                                                     [this](platform::Event&) { startGame(); });
        button->setVisible(false);
    }
    addChild(preloaderScreen);
    loadingListener_ =
        addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { loading(); });
}

void Preloader::loading() {
    if (!preloaderScreen) return;
    const platform::LoadProgress p = platform::LoadProgress::current();
    if (!p.failure.empty()) {
        // The rest of the game will not arrive: waiting on would only show a bar that never fills.
        removeEventListener(loadingListener_);
        loadingListener_ = 0;
        platform::DebugOutput::write("The game's files could not be loaded: " + p.failure);
        showProblem(LOAD_FAILED_TEXT);
        return;
    }
    // Nothing to load counts as all of it loaded.
    const bool loaded = p.bytesLoaded >= p.bytesTotal;
    const double loadPercent = p.bytesTotal > 0
                                   ? std::floor(std::min(p.bytesLoaded, p.bytesTotal) / p.bytesTotal * 100)
                                   : LAST_FRAME;
    const double elapsed = now() - startTime;
    const double timePercent = std::floor(elapsed * 100 / MINIMUM_MS + 0.5);

    const double shown = loadPercent < timePercent ? loadPercent : timePercent;
    // Never backward (a file whose size grows while it loads), never past the last frame.
    shownFrame_ = std::max(shownFrame_, static_cast<int>(std::clamp(shown, 1.0, double(LAST_FRAME))));
    auto progressClip =
        std::dynamic_pointer_cast<platform::Clip>(preloaderScreen->getChildByName("preloader"));
    if (progressClip) progressClip->gotoAndStop(shownFrame_);

    if (loaded && elapsed >= MINIMUM_MS) {
        removeEventListener(loadingListener_);
        loadingListener_ = 0;
        ready_ = true;
        if (auto button = preloaderScreen->getChildByName("btnContinue")) button->setVisible(true);
        if (progressClip) progressClip->setVisible(false);
    }
}

void Preloader::startGame() {
    if (!preloaderScreen) return;
    if (auto button = preloaderScreen->getChildByName("btnContinue"))
        button->removeEventListener(continueListener_);
    driver_ = platform::ClassRegistry::global().create<platform::DisplayObject>(mainClass);
    if (!driver_) {
        platform::DebugOutput::write("The game cannot start: no class \"" + mainClass + "\" is known.");
        showProblem(NO_DRIVER_TEXT);
        return;
    }
    if (auto* main = dynamic_cast<game::Main*>(driver_.get())) main->branding = branding_->getSponsorString();
    removeChild(preloaderScreen);
    ad_.reset();
    addChild(driver_);
    preloaderScreen = nullptr;
}

}  // namespace sponsor_web
