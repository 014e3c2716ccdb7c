// The driver's shell around a game: title, credits, settings panel, help, the new-game
// confirmation, and how one screen replaces another.
#include "engine/character/MainCharacter.h"
#include "engine/scene/GameScene.h"
#include "engine/util/Common.h"
#include "engine/util/Save.h"
#include "engine/util/ScreenSizes.h"
#include "engine/util/SwitchScreens.h"
#include "game/Links.h"
#include "game/Main.h"
#include "game/purchases/IAP.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"
#include "platform/sound/SoundManager.h"
#include "platform/store/PersistentStore.h"

namespace game {

using engine::Common;
using engine::Save;

namespace {
constexpr const char* MAIN_THEME = "MainTheme_Loop";
constexpr double SETTINGS_SECONDS = 0.7;
// The panel's closed position: setup parks it here and toggleSettings slides it between this y and
// 0, so both must use the same value.
constexpr double EXPAND_CLOSED_Y = -320;
#if defined(__EMSCRIPTEN__)
constexpr bool ON_WEB = true;
#else
constexpr bool ON_WEB = false;
#endif

// Gives null for a null object as well as for one that is not a clip, so a caller can look up,
// cast and test in a single `if`.
platform::ClipPtr asClip(const platform::DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<platform::Clip>(o);
}
}  // namespace

// Looks up a button by its dotted instance path and attaches the handler. A path the art does not
// have yields null and attaches nothing, so screens with fewer buttons still work. The listener
// keeps its own copy of the handler, including whatever that handler captured.
platform::DisplayObjectPtr Main::onClick(const platform::ClipPtr& clip, const std::string& instancePath,
                                         std::function<void()> handler) {
    auto button = path(clip.get(), instancePath);
    if (!button) return nullptr;
    button->setButtonMode(true);
    button->addEventListener(platform::PointerEvent::CLICK, [handler](platform::Event&) { handler(); });
    return button;
}

void Main::playClickSound() {
    Common::playSound(engine::SoundInfo("Click_Sound", 0.5));
}

// Order matters here: the screens and the settings panel are fetched and wired before onResize and
// the first gotoScreen, and the panel is added before the title, which gotoScreen then inserts at
// index 0, beneath it.
void Main::setup() {
    setupPurchases();
    gameScreen = std::make_shared<platform::Clip>();
    gameScreen->setName("gameScreen");
    titleScreen = Common::getClipFromName("Screen_Titlescreen");
    creditsScreen = Common::getClipFromName("Screen_Credits");

    onClick(titleScreen, "btnNewGame", [this]() { clickNewGame(); });
    onClick(titleScreen, "btnContinue", [this]() { clickContinueGame(); });
    onClick(titleScreen, "btnCredits", [this]() { clickCredits(); });
    wireTitleExtras();
    onClick(creditsScreen, "btnBack", [this]() { clickBackCredits(); });
    wireCreditsExtras();

    settings = Common::getClipFromName("HUD_Settings");
    addChild(settings);
    Common::keepOnTop(settings, *this);
    onClick(settings, "expand.btnMuteEffects",
            [this]() { toggleEffectsMute(path(settings.get(), "expand.btnMuteEffects").get()); });
    onClick(settings, "expand.btnQuit", [this]() { clickQuit(); });
    onClick(settings, "expand.btnHelp", [this]() { clickHelp(); });
    onClick(settings, "expand.btnHints", [this]() { toggleHints(); });
    // Same state that toggleSettings leaves after closing: hidden and raised, so the first opening
    // slides down from -320 to 0.
    if (auto expand = settings->getChildByName("expand")) {
        expand->setVisible(false);
        expand->setY(EXPAND_CLOSED_Y);
    }
    onClick(settings, "btnSettings", [this]() { toggleSettings(); });
    // The saved choice has to be applied to both the sound and the button's picture, as
    // toggleEffectsMute does, or the two would disagree after a restart.
    if (Save::flag("effectsMuted")) {
        Common::muteAll();
        if (auto b = asClip(path(settings.get(), "expand.btnMuteEffects"))) b->gotoAndStop("off");
    }
    wireSettingsExtras();

    onResize();
    gotoScreen(titleScreen, [this]() { playMainTheme(); });
    // Continue is dark because the old save could not be read: the player hears why, once.
    const auto& unusable = Save::userData().unusable();
    if (unusable.found) showMessage(unusableSaveMessage(unusable.movedTo, unusable.where, ON_WEB));
}

std::string Main::unusableSaveMessage(const std::string& movedTo, const std::string& where, bool onWeb) {
    const std::string scrambled = "Your old save got too scrambled to read. ";
    if (!movedTo.empty())
        return scrambled +
               (onWeb ? "I tucked it away, safe and sound." : "I tucked it away as " + movedTo + ".") +
               " Fresh start!";
    return scrambled + "It stays where it is" + (onWeb ? "" : ", " + where) + ", and I won't save over it.";
}

void Main::setupPurchases() {
    iap = std::make_shared<IAP>();
}

void Main::wireTitleExtras() {}

// The device is asked once and decides which of a game's two addresses its button opens; games
// without a button on the credits art are skipped.
void Main::wireCreditsExtras() {
    const bool apple = IAP::onAppleDevice();
    for (const auto& game : Links::OTHER_GAMES)
        if (auto b = creditsScreen->getChildByName(game.button))
            makeLink(*b, apple ? game.appStorePage : game.storeListing);
}

void Main::wireSocialButtons() {
    if (auto b = path(settings.get(), "socialButtons.btnQX")) makeLink(*b, Links::MAKER_HOME);
    if (auto b = path(settings.get(), "socialButtons.btnFacebook")) makeLink(*b, Links::MAKER_FACEBOOK);
    if (auto b = path(settings.get(), "socialButtons.btnTwitter")) makeLink(*b, Links::MAKER_TWITTER);
}

void Main::wireSettingsExtras() {
    wireSocialButtons();
    if (auto donateButton = settings->getChildByName("btnDonate")) {
        // On Apple devices the button is hidden and gets no handler; elsewhere it stays visible
        // and leads to onClickDonate.
        if (IAP::onAppleDevice()) {
            donateButton->setVisible(false);
        } else {
            onClick(settings, "btnDonate", [this]() { onClickDonate(); });
        }
    }
}

void Main::showOutOfGameButtons(bool show) {
    if (!settings) return;
    if (auto social = settings->getChildByName("socialButtons")) social->setVisible(show);
}

void Main::playMainTheme() {
    // A theme still fading out from the start of a game counts as playing, so the play below would
    // leave it to fade away: it comes back to full volume instead and plays on.
    platform::SoundManager::current().setVolume(MAIN_THEME, 1);
    platform::SoundManager::PlayOptions o;
    o.volume = 1;
    o.loops = platform::SoundManager::LOOP_FOREVER;
    o.allowMultiple = true;
    o.noRestart = true;
    platform::SoundManager::current().play(MAIN_THEME, o);
}

void Main::stopMainTheme() {
    platform::SoundManager::current().fade(MAIN_THEME, 0);
}

// Brightness 0 shows Continue normally and -100 darkens it. This changes the look alone:
// clickContinueGame tests the same flag for itself.
void Main::checkForSave() {
    if (!titleScreen) return;
    if (auto b = titleScreen->getChildByName("btnContinue"))
        Common::updateBrightness(Save::flag("saveExists") ? 0 : -100, *b);
}

void Main::setVisible(platform::DisplayObject& object, bool visible) {
    object.setVisible(visible);
}

// The flag flips at once, while the slide takes 0.7 seconds, so a second press during the slide
// already counts as the opposite request.
void Main::toggleSettings() {
    if (endingRunning || !settings) return;
    Common::playSound(engine::SoundInfo("SettingsToggle_Sound", 1));
    settingsShowing = !settingsShowing;
    auto expand = settings->getChildByName("expand");
    auto button = settings->getChildByName("btnSettings");
    if (settingsShowing) {
        if (expand) {
            expand->setVisible(true);
            platform::Tween::to(expand, SETTINGS_SECONDS, {{platform::Prop::Y, 0}});
        }
        if (button) platform::Tween::to(button, SETTINGS_SECONDS, {{platform::Prop::Rotation, 360}});
    } else {
        if (expand) {
            // The panel is hidden at the end of the slide, since hiding it first would make the
            // movement invisible. The weak pointer lets the callback do nothing if the panel is
            // gone by then.
            std::weak_ptr<platform::DisplayObject> weak = expand;
            platform::Tween::to(expand, SETTINGS_SECONDS, {{platform::Prop::Y, EXPAND_CLOSED_Y}},
                                platform::TweenOptions().ease(platform::Ease::Linear).onComplete([weak]() {
                                    if (auto e = weak.lock()) setVisible(*e, false);
                                }));
        }
        if (button)
            platform::Tween::to(button, SETTINGS_SECONDS, {{platform::Prop::Rotation, -360}},
                                platform::TweenOptions().ease(platform::Ease::Linear));
    }
}

// overlayOnScreen allows one overlay at a time and also makes clickQuit do nothing. The settings
// panel is hidden meanwhile, and Back undoes both before removing the dialog.
void Main::clickHelp() {
    if (endingRunning) return;
    playClickSound();
    if (overlayOnScreen) return;
    settings->setVisible(false);
    overlayOnScreen = true;
    auto help = Common::getClipFromName("Screen_Help");
    help->setName("help");
    // The handler is stored on a button inside this very clip; a strong pointer in it would form a
    // cycle and keep the clip alive after removal.
    std::weak_ptr<platform::Clip> weak = help;
    onClick(help, "btnBack", [this, weak]() {
        playClickSound();
        settings->setVisible(true);
        overlayOnScreen = false;
        if (auto h = weak.lock()) removeDialog(h);
    });
    if (auto b = help->getChildByName("btnWalkthrough")) makeLink(*b, Links::WALKTHROUGH);
    addDialog(help);
}

void Main::toggleHints() {
    if (endingRunning) return;
    playClickSound();
    setHints(!Save::flag("hints"));
}

// Keeps three places in step: the saved flag, the button's picture and each existing scene. Empty
// scene slots are skipped, so it can be called before the scenes are built.
void Main::setHints(bool hintsOn) {
    Save::data()["hints"] = hintsOn;
    if (settings)
        if (auto b = asClip(path(settings.get(), "expand.btnHints"))) b->gotoAndStop(hintsOn ? "on" : "off");
    for (auto& scene : scenes)
        if (scene) scene->setHints(hintsOn);
}

// The click sound comes before the mute so that it is started while effects are still on. A null
// button, or one that is not a clip, loses just the picture change; the flag and the sound still
// switch.
void Main::toggleEffectsMute(platform::DisplayObject* button) {
    if (endingRunning) return;
    playClickSound();
    auto* clip = dynamic_cast<platform::Clip*>(button);
    if (!Save::flag("effectsMuted")) {
        if (clip) clip->gotoAndStop("off");
        Save::data()["effectsMuted"] = true;
        Common::muteAll();
    } else {
        if (clip) clip->gotoAndStop("on");
        Save::data()["effectsMuted"] = false;
        Common::unmuteAll();
    }
}

void Main::clickQuit() {
    if (endingRunning) return;
    playClickSound();
    if (!inGame || overlayOnScreen) return;
    // The switch starts while the game still exists, because the picture that slides away is taken
    // from the old screen. toggleSettings then closes the panel holding the Quit button; it flips
    // the state, so it relies on the panel being open.
    gotoScreen(titleScreen, [this]() { playMainTheme(); });
    destroyGame();
    toggleSettings();
}

void Main::clickCredits() {
    playClickSound();
    gotoScreen(creditsScreen);
}

void Main::clickBackCredits() {
    playClickSound();
    gotoScreen(titleScreen);
}

void Main::clickContinueGame() {
    // A darkened button still receives clicks, so a click without a save is turned away here,
    // before any sound.
    if (!Save::flag("saveExists")) return;
    playClickSound();
    startGame();
}

// With a save present, the player is sent to a freshly made confirmation screen, and the save is
// cleared only by that screen's Continue; its Back returns to the title and leaves the save as it
// was.
void Main::clickNewGame() {
    playClickSound();
    if (Save::flag("saveExists")) {
        auto confirm = Common::getClipFromName("Screen_AreyouSure");
        confirm->setName("confirm");
        onClick(confirm, "btnBack", [this]() {
            playClickSound();
            gotoScreen(titleScreen);
        });
        onClick(confirm, "btnContinue", [this]() {
            playClickSound();
            Save::clear();
            startGame();
        });
        gotoScreen(confirm);
    } else {
        Save::data()["itemTutorial"] = false;
        startGame();
    }
}

// Replaces the current screen in one of three ways: a zoom, a slide, or plain insertion when no
// old screen is on the driver. A null screen is ignored. Asking for the screen already shown does
// not run the callback, though for the title it still refreshes Continue.
void Main::gotoScreen(const platform::DisplayObjectPtr& screen, std::function<void()> callback, bool zoom) {
    if (!screen) return;
    if (screen == titleScreen) checkForSave();
    if (screen == currentScreen) return;
    auto old = currentScreen;
    // Set before the transition starts, so a repeated request for the same screen during the slide
    // returns above.
    currentScreen = screen;
    if (old && old->parent() == this) {
        const double w = stage_ ? stage_->stageWidth() : DESIGN_WIDTH;
        const double h = stage_ ? stage_->stageHeight() : DESIGN_HEIGHT;
        if (zoom) {
            // The zoom aims midway between the hero and the Gorvash, half the hero's height above
            // the hero's y; without both of them it aims at the middle of the design area. With x
            // at 300 and 500, y 600 and height 200, the point is (400, 500), then converted from
            // the hero's parent to this object's coordinates.
            platform::Point centre{DESIGN_WIDTH / 2, DESIGN_HEIGHT / 2};
            auto gorvash = getSceneItemFromName(engine::CharacterName::MUSHROOM);
            if (mainCharacter && mainCharacter->parent() && gorvash && gorvash->itemClip) {
                const double cx = (mainCharacter->x() + gorvash->itemClip->x()) / 2;
                const double cy = mainCharacter->y() - mainCharacter->height() / 2;
                centre = globalToLocal(mainCharacter->parent()->localToGlobal({cx, cy}));
            }
            // The callback is handed over to the zoom and not run here, unlike in the slide below.
            engine::SwitchScreens::doSwitch3(std::static_pointer_cast<platform::Container>(self()), w, h,
                                             screen, old, ENDING_SECONDS, centre.x, centre.y, callback);
            return;
        }
        // A picture of the old screen slides away over the new one, whose follow-up runs at once.
        engine::SwitchScreens::doSwitch(std::static_pointer_cast<platform::Container>(self()), w, h, screen,
                                        old);
        if (callback) callback();
        return;
    }
    // Index 0 puts the screen beneath the driver's other children, such as the settings panel.
    addChildAt(screen, 0);
    if (callback) callback();
}

}  // namespace game
