/*
 * Drives the game's start-up on the stage and keeps layout, sound and messages in step with the
 * host. Being added to the stage leads to init, which hooks the stage's events and shows the
 * splash clip; when that clip reaches its last frame, afterSplash goes on to setup, by way of the
 * statistics connection if the game came from the portal. A resize recomputes scale and offsets
 * and publishes them in ScreenSizes before the parts are laid out. The connection callback and the
 * banner timer use weak references, because what they act on may be gone when they fire.
 */
#include "game/Main.h"

#include "engine/util/Common.h"
#include "engine/util/Orvanel.h"
#include "engine/util/Save.h"
#include "engine/util/ScreenSizes.h"
#include "game/Links.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/HostInfo.h"
#include "platform/sound/SoundManager.h"

namespace game {

using engine::Common;
using engine::ScreenSizes;

// A null argument gives empty tables, so content_ starts out non-null either way.
Main::Main(std::unique_ptr<ContentTables> content)
    : content_(content ? std::move(content) : std::make_unique<ContentTables>()) {
    // Not on the stage yet: a shared object only becomes reachable from the stage once a host adds it.
    addedListener_ =
        addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event& e) { onAddedToStage(e); });
}

Main::~Main() {
    // The stage is held weakly and may already be gone. If it still exists, its listeners must be
    // removed here, since they capture this object and would call into it after its end.
    if (auto stage = stageRef_.lock()) {
        stage->removeEventListener(platform::Event::DEACTIVATE, key(Listening::Deactivate));
        stage->removeEventListener(platform::Event::ACTIVATE, key(Listening::Activate));
        stage->removeEventListener(platform::Event::RESIZE, key(Listening::Resize));
    }
    removeListeners();
    messageTimer_.kill();
    endingTimer_.kill();
}

void Main::onAddedToStage(platform::Event& e) {
    // The event can also come from something added inside this object; only the driver's own
    // arrival starts the game.
    if (e.target() != this) return;
    init(&e);
}

void Main::init(platform::Event* event) {
    if (event) removeEventListener(addedListener_);
    auto* stage = this->stage();
    // With stage_ set, a later call returns here, so the stage listeners are not registered twice.
    if (!stage || stage_) return;
    stage_ = stage;
    // stage_ is the pointer used for everyday access; stageRef_ lets the destructor find out
    // whether the stage still exists.
    stageRef_ = std::static_pointer_cast<platform::Stage>(stage->self());
    // Single touches arrive as pointer press, release and click; gestures are not used.
    stage->setInputMode(platform::InputMode::TouchPoint);
    stage->setScaleMode(platform::StageScaleMode::NoScale);
    stage->setAlign(platform::StageAlign::TopLeft);
    platform::ListenerOptions o;
    // Each listener gets a key of its own, the same one the destructor passes for removal. A stage
    // listener added here needs its counterpart there.
    o.key = key(Listening::Deactivate);
    stage->addEventListener(
        platform::Event::DEACTIVATE, [this](platform::Event& e) { deactivate(&e); }, o);
    o.key = key(Listening::Activate);
    stage->addEventListener(
        platform::Event::ACTIVATE, [this](platform::Event& e) { activate(&e); }, o);
    o.key = key(Listening::Resize);
    stage->addEventListener(
        platform::Event::RESIZE, [this](platform::Event& e) { onResizeApp(e); }, o);
    beforeSplash();
    showSplash();
}

void Main::onResizeApp(platform::Event&) {
    onResize();
}

void Main::onResize() {
    if (!stage_) return;
    const double w = stage_->stageWidth(), h = stage_->stageHeight();
    // Height alone sets the scale, so the design height fills the stage and the width shows more
    // or less. For a design of 800 by 600 on a stage of 1600 by 900, the scale is 1.5, offsetX is
    // (1600 - 1200) / 2 = 200 and offsetY is 0.
    const double scale = h / DESIGN_HEIGHT;
    ScreenSizes::scaleFactor = scale;
    setScale(scale);
    const double offsetY = (h - DESIGN_HEIGHT * scale) / 2;
    const double offsetX = (w - DESIGN_WIDTH * scale) / 2;
    setPosition(offsetX, offsetY);
    // An offset divided by the scale is the margin in design units: 200 / 1.5 = 133.3 puts the
    // left edge at -133.3 and the right one at 933.3. A stage narrower than the scaled design
    // makes offsetX negative, and both edges then lie inside the design.
    ScreenSizes::topOfScreen = -offsetY / scale;
    ScreenSizes::leftOfScreen = -offsetX / scale;
    ScreenSizes::bottomOfScreen = DESIGN_HEIGHT + offsetY / scale;
    ScreenSizes::rightOfScreen = DESIGN_WIDTH + offsetX / scale;
    resizeInventory();
    resizeSceneManager();
    // The panel's origin is the visible top-left corner, so the social buttons get the full
    // visible width as their x: 933.3 + 133.3 = 1066.7 in the example above.
    if (settings) {
        settings->setPosition(ScreenSizes::leftOfScreen, ScreenSizes::topOfScreen);
        if (auto social = settings->getChildByName("socialButtons"))
            social->setX(ScreenSizes::rightOfScreen - ScreenSizes::leftOfScreen);
    }
    layOutMessage();
}

void Main::activate(platform::Event*) {
    platform::SoundManager::current().setOutputVolume(1);
}

void Main::deactivate(platform::Event*) {
    platform::SoundManager::current().setOutputVolume(0);
    // Going to the background may be the last the game hears before it is closed.
    flushStore();
}

// Reports a failed write to the player itself, so a caller such as deactivate may ignore the
// result.
bool Main::flushStore() {
    bool ok = engine::Save::flush();
    if (!ok) showMessage(FAILED_WRITE_MESSAGE);
    return ok;
}

void Main::showSplash() {
    // Runs the layout by hand, so that ScreenSizes holds numbers before the splash appears,
    // without waiting for a resize event.
    onResize();
    splash = Common::getClipFromName("QX_Splash");
    makeLink(*splash, Links::MAKER_HOME);
    addChild(splash);
    splashWatcher_ = splash->addEventListener(platform::Event::ENTER_FRAME,
                                              [this](platform::Event& e) { listenForEnd(e); });
}

void Main::listenForEnd(platform::Event&) {
    if (!splash || splash->currentFrame() != splash->totalFrames()) return;
    // The local pointer keeps the clip alive while the member is emptied. The splash is taken down
    // completely before afterSplash, which may run setup within this same call.
    auto done = splash;
    done->removeEventListener(splashWatcher_);
    stopAnims(*done);
    removeChild(done);
    splash.reset();
    afterSplash();
}

// Goes down through nested clips because each one runs a timeline of its own, which stopping the
// parent does not halt.
void Main::stopAnims(platform::Clip& clip) {
    clip.stop();
    for (const auto& child : clip.children())
        if (auto c = std::dynamic_pointer_cast<platform::Clip>(child)) stopAnims(*c);
}

const platform::HostInfo& Main::getMainLoaderInfo() {
    // The host hands the game one loading record, whether a preloader came first or not.
    return platform::HostInfo::current();
}

void Main::afterSplash() {
    const auto& host = getMainLoaderInfo();
    if (engine::Orvanel::loadedFromPortal(host.loaderUrl)) {
        // The client calls back exactly once, connected or not, so start-up never stalls here; by
        // then the driver may be gone (the window closed while it waited).
        engine::Orvanel::connectToOrva(ifStillHere(&Main::setup), stage_, host.parameters);
    } else {
        setup();
    }
}

// The weak pointer is locked when the call arrives and keeps the driver alive until the operation
// returns; if the driver is gone, nothing happens. The driver must be owned by a shared pointer
// for this to work.
std::function<void()> Main::ifStillHere(void (Main::*operation)()) {
    return [weak = weak_from_this(), operation]() {
        if (auto self = std::static_pointer_cast<Main>(weak.lock())) (self.get()->*operation)();
    };
}

// The link receives the tracker held at this moment, so one assigned later does not reach links
// already made.
void Main::makeLink(platform::DisplayObject& target, const std::string& url) {
    Common::createLink(target, url, tracker);
}

void Main::layOutMessage() {
    // Centred at the top of the visible stage.
    if (message) message->setPosition(DESIGN_WIDTH / 2, ScreenSizes::topOfScreen + 12);
}

std::shared_ptr<platform::Container> Main::makeBanner(const std::string& text) {
    auto banner = std::make_shared<platform::Container>();
    banner->setName("message");
    // The banner takes no pointer input, so it does not block the buttons it covers.
    banner->setMouseEnabled(false);
    banner->setMouseChildren(false);
    auto field = std::make_shared<platform::TextField>();
    field->setSize(18);
    field->setBold(true);
    field->setTextColor(0xFFFFFF);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setBoxSize(560, 60);
    field->setText(text);
    // A longer text (a file's place, say) makes the box taller rather than losing its last lines.
    if (field->textHeight() > 60) field->setBoxSize(560, field->textHeight() + 4);
    // The panel is 10 wider than the field on each side and is drawn around x = 0, so setting the
    // banner's x to the middle of the design centres it. A text 40 high gives a panel 60 high.
    const double w = 580, h = field->textHeight() + 20;
    field->setPosition(-w / 2 + 10, 8);
    auto& g = banner->graphics();
    g.beginFill(0x602020, 0.92);
    g.drawRoundRect(-w / 2, 0, w, h, 16);
    g.endFill();
    banner->addChild(field);
    return banner;
}

void Main::showMessage(const std::string& text) {
    // A short banner drawn by the code, above everything of the driver; it goes by itself.
    if (message) removeChild(message);
    message = makeBanner(text);
    addChild(message);
    layOutMessage();
    // Stops the previous banner's countdown, so the new one gets its full five seconds.
    messageTimer_.kill();
    // Held weakly so that the timer does not keep a replaced banner alive. On firing it is
    // compared with the current message, so the timer removes only the banner it was set for.
    std::weak_ptr<platform::Container> shown = message;
    messageTimer_ = platform::Tween::delayedCall(
        5,
        [this, shown]() {
            auto m = shown.lock();
            if (m && m == message) {
                removeChild(m);
                message.reset();
            }
        },
        weak_from_this());
}

// Returns a copy, so a caller can open or close dialogs while walking through the result.
std::vector<platform::DisplayObjectPtr> Main::dialogs() const {
    return dialogs_;
}

void Main::addDialog(const platform::DisplayObjectPtr& dialog) {
    dialogs_.push_back(dialog);
    addChild(dialog);
}

void Main::removeDialog(const platform::DisplayObjectPtr& dialog) {
    for (auto it = dialogs_.begin(); it != dialogs_.end(); ++it)
        if (*it == dialog) {
            // The erase invalidates the iterator, so the loop must end here; one call drops at
            // most one entry.
            dialogs_.erase(it);
            break;
        }
    removeChild(dialog);
}

}  // namespace game
