/*
 * Runs the stage on a page's canvas, driven by the browser. Listeners installed by
 * vwebhost_attach() call the exported C functions, which hand pointer, resize and activity events
 * to the host. Each animation frame calls step(), which ticks the clock when a frame is due; the
 * tick's render hook then draws the stage. The page's script and the main loop both hold the
 * host's raw address, so the destructor stops them before it takes anything apart.
 */
#include "platform/app/web/WebHost.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/app/FramePacer.h"
#include "platform/app/StageLoop.h"
#include "platform/app/web/WebPackages.h"
#include "platform/display/Font.h"
#include "platform/host/DebugOutput.h"
#include "platform/host/HostInfo.h"
#include "platform/host/LinkOpener.h"
#include "platform/host/LoadProgress.h"
#include "platform/host/web/WebHostInfo.h"
#include "platform/host/web/WebLinkOpener.h"
#include "platform/render/BackendPictures.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/web/CanvasJs.h"
#include "platform/render/web/WebBackend.h"
#include "platform/render/web/WebFonts.h"
#include "platform/render/web/WebScreen.h"
#include "platform/sound/SoundManager.h"
#include "platform/sound/web/WebAudioBackend.h"
#include "platform/store/PersistentStore.h"
#include "platform/store/web/LocalStorageMedium.h"

extern "C" {
// C linkage and the keep-alive mark let the script below call this as _vwebhost_pointer. The kind
// is 0 for a press, 1 for a move and 2 for a release, matching the enum in WebHost::pointer().
EMSCRIPTEN_KEEPALIVE void vwebhost_pointer(platform::WebHost* host, int kind, double x, double y, int mouse,
                                           int id) {
    host->pointer(kind, x, y, mouse != 0, id);
}
EMSCRIPTEN_KEEPALIVE void vwebhost_resize(platform::WebHost* host) {
    host->syncSize();
}
EMSCRIPTEN_KEEPALIVE void vwebhost_active(platform::WebHost* host, int active) {
    host->setActive(active != 0);
}
}

// clang-format off
EM_JS(void, vwebhost_attach, (platform::WebHost* host, int canvasId), {
    const canvas = Module.vcanvas.c[canvasId].canvas;
    const H = Module.vwebhost = { off: [] };
    const on = function(target, type, fn, options) {
        target.addEventListener(type, fn, options);
        // Removal needs the same function and options as the registration, so each listener leaves
        // a closure that vwebhost_detach() can run.
        H.off.push(function() { target.removeEventListener(type, fn, options); });
    };
    // Client pixels to canvas pixels, which are stage pixels.
    const send = function(kind, e) {
        // The canvas may be shown at another size than it has pixels: 800 pixels shown 400 wide,
        // with its left edge at 10, turn clientX 110 into 100 * 800 / 400 = 200. A collapsed
        // canvas has width 0, and the 1 avoids dividing by it.
        const r = canvas.getBoundingClientRect();
        const x = (e.clientX - r.left) * canvas.width / (r.width || 1);
        const y = (e.clientY - r.top) * canvas.height / (r.height || 1);
        _vwebhost_pointer(host, kind, x, y, e.pointerType === "mouse" ? 1 : 0, e.pointerId | 0);
    };
    const mainButton = function(e) { return e.pointerType !== "mouse" || e.button === 0; };
    on(canvas, "pointerdown", function(e) {
        if (!mainButton(e)) return;
        // Releases outside the canvas still reach it.
        try { canvas.setPointerCapture(e.pointerId); } catch (x) {}
        // Keeps the browser from following up with compatibility mouse events for the same press.
        e.preventDefault();
        send(0, e);
    });
    on(canvas, "pointermove", function(e) { send(1, e); });
    on(canvas, "pointerup", function(e) { if (mainButton(e)) send(2, e); });
    on(canvas, "pointercancel", function(e) { send(2, e); });
    on(canvas, "contextmenu", function(e) { e.preventDefault(); });
    on(window, "resize", function() { _vwebhost_resize(host); });
    if (typeof ResizeObserver !== "undefined") {
        // Layout can change the canvas without the window changing size, which the resize event
        // alone would miss. When both fire, the second finds the size unchanged in syncSize().
        const ro = new ResizeObserver(function() { _vwebhost_resize(host); });
        ro.observe(canvas);
        H.off.push(function() { ro.disconnect(); });
    }
    on(document, "visibilitychange", function() {
        // Hiding, leaving and blurring can all report the same departure, so setActive(false) may
        // run several times in a row and flushes each time.
        _vwebhost_active(host, document.visibilityState === "visible" ? 1 : 0);
    });
    on(window, "pagehide", function() { _vwebhost_active(host, 0); });
    on(window, "blur", function() { _vwebhost_active(host, 0); });
    on(window, "focus", function() { _vwebhost_active(host, 1); });
});

// A page that sets `vandroskFrames = {work: [], dropped: 0}` learns what each game frame costs:
// the milliseconds of the frame (its update and its picture, drawn through), and how many frames
// were dropped after stalls since the start.
EM_JS(int, vwebhost_frames_watched, (), {
    const f = globalThis.vandroskFrames;
    return typeof f === "object" && f !== null ? 1 : 0;
});

// Called only after vwebhost_frames_watched() returned 1, as it reads the page's object without
// testing it. The dropped count is a running total, so it replaces the old value instead of adding
// to it.
EM_JS(void, vwebhost_frame_done, (double ms, double dropped), {
    const f = globalThis.vandroskFrames;
    if (Array.isArray(f.work)) f.work.push(ms);
    f.dropped = dropped;
});

// Clearing the record makes a second call, or one without an attach, do nothing.
EM_JS(void, vwebhost_detach, (), {
    if (!Module.vwebhost) return;
    Module.vwebhost.off.forEach(function(off) { off(); });
    Module.vwebhost = null;
});
// clang-format on

namespace platform {

// The audio and sound pointers stay empty when the constructor finds no canvas; sound() and
// soundRunning() test for that.
struct WebHost::Parts {
    WebBackend backend;
    std::shared_ptr<WebAudioBackend> audio;
    std::unique_ptr<SoundManager> sound;
    FramePacer pacer;
};

namespace {
// The main loop takes a plain function and a void pointer, so the host travels as the argument.
// The result of step() is ignored: a false while fonts load doesn't end the loop.
void frameThunk(void* host) {
    static_cast<WebHost*>(host)->step();
}
}  // namespace

// Without a matching canvas the constructor stops early, leaving the error text and a stage and
// clock that exist but have nothing to draw on.
WebHost::WebHost(const WebHostOptions& o)
    : parts_(std::make_unique<Parts>()),
      stage_(std::make_shared<Stage>()),
      clock_(std::make_unique<FrameClock>(stage_->frameRate())),
      flush_([] { PersistentStore::flushAll(); }),
      pixelRatio_(o.pixelRatio) {
    stage_->setInputMode(InputMode::TouchPoint);
    const int id = canvasjs::attachPageCanvas(o.canvasSelector.c_str());
    if (id < 0) {
        error_ = o.canvasSelector.empty() ? "no canvas: the page gave the module none"
                                          : "no canvas: nothing on the page matches " + o.canvasSelector;
        DebugOutput::write(error_);
        return;
    }
    // The 1 by 1 size is a placeholder until syncSize() below measures the page.
    canvas_ = std::make_unique<WebCanvas>(id, 1, 1);
    screen_ = std::make_unique<WebScreen>(*canvas_);
    renderer_ = std::make_unique<DisplayRenderer>(parts_->backend);
    parts_->audio = std::make_shared<WebAudioBackend>();
    parts_->sound = std::make_unique<SoundManager>(parts_->audio);
    parts_->pacer.setFrameRate(stage_->frameRate());

    Font::setFolder(o.fontFolder);
    WebFonts::load({});
    PersistentStore::setDefaultMedium(std::make_shared<LocalStorageMedium>(o.storePrefix));
    LinkOpener::install(std::make_shared<WebLinkOpener>());
    HostInfo::install(WebHostInfo::fromPage());
    WebPackages::start();
    LoadProgress::setSource([] { return WebPackages::progress(); });
    // Snapshots of the screen are what the player sees: drawn like the screen.
    BackendPictures::install(std::make_shared<WebBackend>());

    syncSize();
    loop_ = std::make_unique<StageLoop>(*clock_, stage_);
    // From here on each clock tick also draws, which is why step() has no render call of its own.
    clock_->addHook(FrameClock::Phase::Render, [this] { render(); });
    // Attached last, when everything the events reach has been built.
    vwebhost_attach(this, id);
}

WebHost::~WebHost() {
    // The game hangs below the stage; it goes while the clock and the canvas still exist.
    stage_->removeChildren();
    if (!ok()) return;
    // The loop and the listeners go first, since either could otherwise call into a half-destroyed
    // host. After that, users go before what they use: renderer and screen before the canvas, the
    // sound manager before its audio backend.
    emscripten_cancel_main_loop();
    vwebhost_detach();
    BackendPictures::uninstall();
    LoadProgress::setSource({});
    loop_.reset();
    renderer_.reset();
    screen_.reset();
    parts_->sound.reset();
    parts_->audio.reset();
    // The id is read from the canvas object, so this has to precede its reset.
    canvasjs::forget(canvas_->contextId());
    canvas_.reset();
}

SoundManager& WebHost::sound() {
    return parts_->sound ? *parts_->sound : SoundManager::current();
}

bool WebHost::soundRunning() const {
    return parts_->audio && parts_->audio->running();
}

DisplayRenderer& WebHost::renderer() {
    return *renderer_;
}

int WebHost::run(FrameCallback perFrame) {
    if (!ok()) return 1;
    // Stored before the loop starts, because the last argument below makes that call unwind the
    // stack instead of returning. The 0 for the rate selects the browser's animation frames.
    perFrame_ = std::move(perFrame);
    // The browser calls back on every animation frame; main() ends here for good, its objects
    // stay (the runtime lives on).
    emscripten_set_main_loop_arg(frameThunk, this, 0, 1);
    return 0;
}

// Returns false, without running a frame, while there is no canvas or the fonts are still loading.
// True means the host is running, not that a frame was drawn.
bool WebHost::step() {
    if (!ok() || !WebFonts::ready()) return false;
    // Content may change the stage's frame rate at any time; the pacer and the clock must both
    // follow, or frames would come at one rate and time advance at another.
    if (stage_->frameRate() != parts_->pacer.frameRate()) {
        parts_->pacer.setFrameRate(stage_->frameRate());
        clock_->setFrameRate(stage_->frameRate());
    }
    // Animation frames can come faster than the stage's rate, so a callback with nothing due just
    // returns.
    if (parts_->pacer.due(emscripten_get_now())) {
        const bool watched = vwebhost_frames_watched() != 0;
        const double start = emscripten_get_now();
        if (perFrame_) perFrame_();
        clock_->tick();
        if (watched) {
            // Waits for the drawing itself, so that the measured time covers it. This is done only
            // when the page is watching, as the wait has a cost.
            canvasjs::finish(canvas_->contextId());
            vwebhost_frame_done(emscripten_get_now() - start, static_cast<double>(parts_->pacer.dropped()));
        }
    }
    return true;
}

// Mouse and touch share one pointer, and a press of one is ignored while the other is held. If
// finger 7 is down, a press by finger 9 is dropped, and so are its moves and release because the
// id doesn't match. The mouse reports as point 0, while each accepted touch takes the next
// touchPoint_ number.
void WebHost::pointer(int kind, double x, double y, bool mouse, int pointerId) {
    if (!ok()) return;
    enum { DOWN = 0, MOVE = 1, UP = 2 };
    if (mouse) {
        if (kind == DOWN && touch_ < 0 && !mouseDown_) {
            mouseDown_ = true;
            stage_->pointerDown(x, y, 0);
        } else if (kind == MOVE && touch_ < 0) {
            stage_->pointerMove(x, y, 0);
        } else if (kind == UP && mouseDown_) {
            mouseDown_ = false;
            stage_->pointerUp(x, y, 0);
        }
        return;
    }
    // One touch is the pointer; other fingers are ignored until it lifts.
    if (kind == DOWN && touch_ < 0 && !mouseDown_) {
        touch_ = pointerId;
        ++touchPoint_;
        stage_->pointerDown(x, y, touchPoint_);
    } else if (kind == MOVE && pointerId == touch_) {
        stage_->pointerMove(x, y, touchPoint_);
    } else if (kind == UP && pointerId == touch_) {
        // Cleared before the stage is told, so code that runs on the release already finds the
        // pointer free.
        touch_ = -1;
        stage_->pointerUp(x, y, touchPoint_);
    }
}

void WebHost::syncSize() {
    if (!ok()) return;
    // A positive ratio from the options overrides the device's own.
    const double ratio = pixelRatio_ > 0 ? pixelRatio_ : canvasjs::devicePixelRatio();
    const int id = canvas_->contextId();
    // A width of 333 CSS pixels at ratio 1.5 is 499.5 and rounds to 500. A hidden canvas measures
    // 0 and is kept at 1.
    const int w = std::max(1, static_cast<int>(std::lround(canvasjs::cssWidth(id) * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(canvasjs::cssHeight(id) * ratio)));
    // Setting a canvas size clears it even when the size is the same, so repeated events must stop
    // here.
    if (w == canvas_->width() && h == canvas_->height()) return;
    canvas_->setSize(w, h);
    stage_->setSize(w, h);
    // A resized canvas is blank until drawn again.
    if (WebFonts::ready()) render();
}

void WebHost::setActive(bool active) {
    if (!ok()) return;
    stage_->setActive(active);
    // Flushes after the stage was told, so whatever its listeners store on deactivation is written
    // too.
    if (!active) flush();
}

void WebHost::render() {
    if (ok()) renderer_->renderFrame(*stage_, *screen_);
}

// The hook may be empty, in which case nothing is written.
void WebHost::flush() {
    if (flush_) flush_();
}

}  // namespace platform
