// The runtime demo in a web page: the demo scene live on the page's canvas. The bee flies, the
// button counts taps (kept in the page's storage across visits) and clicks, the flower opens a
// link, and the game's own art, which arrives after the start, shows once it is in. Every step
// is written to the console.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/app/web/WebHost.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"
#include "platform/host/HostInfo.h"
#include "platform/host/LinkOpener.h"
#include "platform/host/LoadProgress.h"
#include "platform/sound/SoundManager.h"
#include "platform/sound/SoundRecipe.h"
#include "platform/store/PersistentStore.h"

using namespace platform;

namespace {

// The size the scene is laid out for, in its own units; fit scales and centres from these numbers.
constexpr double SCENE_W = 640, SCENE_H = 400;
const char* STORE = "platform-demo";

// Loads one recipe in full and registers it under its bare name. A failure is only printed: the
// name stays unregistered and the demo goes on.
void addSound(SoundManager& sound, const std::string& name) {
    std::string error;
    auto sample = SoundRecipe::loadFile("/assets/sounds/" + name + ".json", &error);
    if (sample)
        sound.addSound(name, std::make_shared<SoundSample>(std::move(*sample)));
    else
        std::printf("demo: sound %s not loaded: %s\n", name.c_str(), error.c_str());
}

}  // namespace

int main() {
    WebHost host;
    if (!host.ok()) return 1;
    Stage& stage = host.stage();
    stage.setScaleMode(StageScaleMode::NoScale);
    stage.setAlign(StageAlign::TopLeft);
    stage.setColor(0x14202c);

    auto library = SymbolLibrary::make();
    library->loadFolder("/assets/demo");
    // The stage takes the art's own rate, so timelines play at the speed they were drawn for.
    stage.setFrameRate(library->frameRate());
    int beats = 0;
    // Bound before Demo_Scene is created, because the bee is made while the scene is built; bound
    // later, this bee would have no counter.
    library->bindClass("Demo_Bee", [&beats](TimelinePtr t) {
        auto bee = std::make_shared<Clip>(std::move(t));
        // A script on the last frame runs once per pass through the timeline, so one pass counts
        // as one beat.
        bee->addFrameScript(bee->totalFrames(), [&beats] { ++beats; });
        return bee;
    });
    auto scene = library->create("Demo_Scene");
    stage.addChild(scene);
    auto bee = scene->getChild<Clip>("bee");
    auto button = scene->getChild<Clip>("btnGo");
    auto caption = scene->getChild<TextField>("caption");
    auto flower = scene->getChildByName("flower");
    if (!bee || !button || !caption || !flower) {
        std::printf("demo: the scene lacks a bee, a button, a caption or a flower\n");
        return 1;
    }

    // The scene fills the page as far as it can without being cut, in the middle.
    auto fit = [&stage, raw = scene.get()] {
        // The smaller ratio wins, so neither side overflows. On a 1280 x 600 page the ratios are 2
        // and 1.5; s is 1.5, the scene covers 960 x 600, and it sits at x = (1280 - 960) / 2 =
        // 160, y = 0.
        const double s = std::min(stage.stageWidth() / SCENE_W, stage.stageHeight() / SCENE_H);
        raw->setScaleX(s);
        raw->setScaleY(s);
        raw->setPosition((stage.stageWidth() - SCENE_W * s) / 2, (stage.stageHeight() - SCENE_H * s) / 2);
    };
    fit();
    // The handler keeps its own copy of fit, which holds a plain pointer to the scene; the scene
    // must stay alive as long as resizes can arrive.
    stage.on(Event::RESIZE, [&stage, fit](Event&) {
        fit();
        std::printf("demo: resize %dx%d\n", stage.stageWidth(), stage.stageHeight());
    });
    stage.on(Event::ACTIVATE, [](Event&) { std::printf("demo: activate\n"); });
    stage.on(Event::DEACTIVATE, [](Event&) { std::printf("demo: deactivate\n"); });

    SoundManager& sound = host.sound();
    addSound(sound, "Click_Sound");
    addSound(sound, "Bees_Sound");
    sound.play("Bees_Sound", SoundManager::PlayOptions{0.25, 0, SoundManager::LOOP_FOREVER, false, true});

    PersistentStore& store = PersistentStore::getLocal(STORE);
    // With no count stored yet, the number starts at 0.
    int clicks = store.data().value("clicks", 0);
    auto showClicks = [&clicks, raw = caption.get()] {
        raw->setText(clicks == 0 ? "Tap the button. Taps are kept in this page's storage."
                                 : "Tapped " + std::to_string(clicks) + (clicks == 1 ? " time" : " times") +
                                       ", kept in this page's storage.");
    };
    showClicks();
    // The handler refers to main's locals, so they must exist whenever a click is delivered. It
    // takes the button as a plain pointer, since a shared one stored in the button's own listener
    // would keep the button alive for good.
    button->on(PointerEvent::CLICK, [&, raw = button.get()](Event& e) {
        ++clicks;
        store.data()["clicks"] = clicks;
        // Written out at each click, because a page can be closed without main getting past run.
        store.flush();
        // Odd totals show "down" and even ones "up", so the third tap leaves the button down.
        raw->gotoAndStop(clicks % 2 ? "down" : "up");
        showClicks();
        sound.play("Click_Sound", 1.4);
        // The cast relies on CLICK being sent as a PointerEvent.
        auto& p = static_cast<PointerEvent&>(e);
        std::printf("demo: click btnGo at %.0f,%.0f clicks=%d point=%d\n", p.stageX, p.stageY, clicks,
                    p.touchPointID);
    });
    flower->on(PointerEvent::CLICK, [](Event&) {
        const bool opened = LinkOpener::current().open("https://example.org/flowers");
        std::printf("demo: link %s\n", opened ? "opened" : "refused");
    });

    const HostInfo& info = HostInfo::current();
    std::string params;
    for (const auto& [name, value] : info.parameters) params += " " + name + "=" + value;
    std::printf("demo: host os=%s language=%s params:%s\n", info.osName.c_str(), info.language.c_str(),
                params.c_str());

    // The bee flies to and fro across the sky.
    const double startY = bee->y();
    std::shared_ptr<Clip> hero;
    bool started = false, artIn = false, audible = false;
    // No byte count is negative, so the first frame reports progress even when nothing has
    // arrived.
    double lastLoaded = -1;
    // The body runs once a frame. The flags above live outside it so that each one-time step
    // happens on a single frame and is then skipped.
    const int code = host.run([&] {
        const double t = double(host.clock().frameCount());
        // The place is worked out from the frame count alone, so no error builds up. x swings
        // between 50 and 350, with a round trip about every 251 frames (2 pi * 40), while y bobs
        // 12 units either way about every 25.
        bee->setPosition(200 + 150 * std::sin(t / 40), startY + 12 * std::sin(t / 4));
        // The cosine is the slope of the sine that drives x, so its sign is the direction of
        // flight: the bee is mirrored exactly where it turns back.
        bee->setScaleX(std::cos(t / 40) >= 0 ? 1 : -1);
        if (!started) {
            started = true;
            std::printf("demo: ready %dx%d clicks=%d\n", stage.stageWidth(), stage.stageHeight(), clicks);
        }
        // Browsers can hold sound back until the visitor acts, so the start of audio is watched
        // for rather than assumed.
        if (!audible && host.soundRunning()) {
            audible = true;
            std::printf("demo: audio running\n");
        }
        const LoadProgress progress = LoadProgress::current();
        if (!artIn && progress.bytesLoaded != lastLoaded) {
            lastLoaded = progress.bytesLoaded;
            std::printf("demo: loading %.0f of %.0f bytes\n", progress.bytesLoaded, progress.bytesTotal);
        }
        // Comes after the progress report, so the final byte count is printed before the art is
        // announced. Setting artIn also ends those reports.
        if (!artIn && progress.complete()) {
            artIn = true;
            auto art = SymbolLibrary::make();
            art->loadFolder("/assets/library");
            hero = art->create("Skellan_Idle");
            hero->setPosition(560, 330);
            hero->setScaleX(0.35);
            hero->setScaleY(0.35);
            // As a child of the scene, the hero is placed in the 640 x 400 layout and follows
            // every later fit.
            scene->addChild(hero);
            std::printf("demo: art in, %zu symbols, %.0f of %.0f bytes\n", art->symbolNames().size(),
                        progress.bytesLoaded, progress.bytesTotal);
        }
        if (host.clock().frameCount() % 90 == 0) std::printf("demo: wing beats %d\n", beats);
    });
    return code;
}
