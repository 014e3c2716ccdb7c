/*
 * Checks how the web host layer reads the page's address and browser, opens links, and turns page
 * events and animation frames into stage events and frames. JavaScript helpers send synthetic
 * events to the canvas or window, replace window.open and read canvas pixels. The host tests share
 * a rig that sizes the canvas, makes a host on it and records the stage events and flushes for
 * comparison with an expected list. Since the canvas belongs to the page, the rig gives its size
 * back at the end.
 */
#include <emscripten.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/web/WebHost.h"
#include "platform/events/PointerEvent.h"
#include "platform/host/LinkOpener.h"
#include "platform/host/LoadProgress.h"
#include "platform/host/web/WebHostInfo.h"
#include "platform/host/web/WebLinkOpener.h"
#include "tests/web/backends/BrowserWait.h"

using namespace platform;

// clang-format off
// A pointer event on the page's canvas at client pixels, as the browser sends them.
EM_JS(void, vtest_pointer, (const char* type, double x, double y, int mouse, int id, int button), {
    const canvas = document.getElementById("canvas");
    canvas.dispatchEvent(new PointerEvent(UTF8ToString(type), {
        clientX: x, clientY: y, pointerType: mouse ? "mouse" : "touch", pointerId: id, button: button,
        isPrimary: true, bubbles: true, cancelable: true }));
});

// A size of 0 removes the inline style, so the page's own style applies again.
EM_JS(void, vtest_canvas_css_size, (int w, int h), {
    const canvas = document.getElementById("canvas");
    canvas.style.width = w ? w + "px" : "";
    canvas.style.height = h ? h + "px" : "";
});

// Dispatching is synchronous: the page's listeners have run when this returns, so tests can check
// the result without waiting.
EM_JS(void, vtest_window_event, (const char* type), { window.dispatchEvent(new Event(UTF8ToString(type))); });

EM_JS(int, vtest_canvas_pixel, (int x, int y), {
    const d = document.getElementById("canvas").getContext("2d").getImageData(x, y, 1, 1).data;
    return (d[0] << 16) | (d[1] << 8) | d[2];
});

// window.open, recorded instead of opening anything.
EM_JS(void, vtest_record_window_open, (int record), {
    if (record) {
        // The list is reset only when recording begins, so it can still be read after window.open
        // has been put back.
        Module.vtestOpened = [];
        Module.vtestOpen = window.open;
        window.open = function(url, target, features) {
            Module.vtestOpened.push([url, target, features].join(" "));
            // A real window.open with noopener also returns null, so the opener can't take null as
            // a failure.
            return null;
        };
    } else {
        window.open = Module.vtestOpen;
    }
});

// Returns memory from _malloc that the caller must free, which take() does after copying the text.
EM_JS(char*, vtest_opened, (), {
    const text = Module.vtestOpened.join("|");
    const len = lengthBytesUTF8(text) + 1;
    const p = _malloc(len);
    stringToUTF8(text, p, len);
    return p;
});
// clang-format on

namespace {

std::string take(char* text) {
    std::string s(text);
    free(text);
    return s;
}

}  // namespace

TEST(WebHostInfo, ReadsAddressParametersAndLanguage) {
    // Four pairs go in and two parameters remain: the second level is dropped because the first
    // one counts, and the pair with an empty name is left out.
    const HostInfo h = WebHostInfo::fromParts("https://games.example/play/index.html?level=2",
                                              {{"level", "2"}, {"level", "9"}, {"", "x"}, {"name", "a b&c"}},
                                              "Mozilla/5.0 (X11; Linux x86_64)", "de-AT");
    EXPECT_EQ(h.loaderUrl, "https://games.example/play/index.html?level=2");
    EXPECT_EQ(h.parameter("level"), "2") << "the first value of a name counts";
    EXPECT_EQ(h.parameter("name"), "a b&c");
    EXPECT_EQ(h.parameters.size(), 2u) << "a parameter needs a name";
    EXPECT_EQ(h.osName, "Linux");
    EXPECT_EQ(h.language, "de");
    EXPECT_EQ(WebHostInfo::fromParts("", {}, "", "").language, "en") << "no language tag";
}

TEST(WebHostInfo, NamesTheSystemFromTheUserAgent) {
    // Some agents contain the name of another system: the iPhone and iPad ones say Mac OS X and
    // the Android one says Linux. The more specific name has to win.
    const std::pair<const char*, const char*> cases[] = {
        {"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Chrome/120.0", "Windows"},
        {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 Safari/605.1.15", "macOS"},
        {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15", "iOS"},
        {"Mozilla/5.0 (iPad; CPU OS 16_0 like Mac OS X)", "iOS"},
        {"Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 Chrome/120.0 Mobile", "Android"},
        {"Mozilla/5.0 (X11; CrOS x86_64 14541.0.0) AppleWebKit/537.36", "Chrome OS"},
        {"Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0", "Linux"},
        {"", "Unknown"},
    };
    for (const auto& [ua, os] : cases) EXPECT_EQ(WebHostInfo::osNameFromUserAgent(ua), os) << ua;
}

// The browser test opens this page with ?case=a%26b&case=second.
TEST(WebHostInfo, ReadsTheRunningPage) {
    const HostInfo h = WebHostInfo::fromPage();
    // Only the start is compared, since the port isn't fixed here.
    EXPECT_EQ(h.loaderUrl.rfind("http://127.0.0.1:", 0), 0u) << h.loaderUrl;
    // The value has to be decoded after the parameters are split; decoded earlier, its %26 would
    // become a separator and cut the value to a.
    EXPECT_EQ(h.parameter("case"), "a&b");
    EXPECT_EQ(h.osName, "Linux");
    EXPECT_EQ(h.language.size(), 2u);
}

TEST(WebLinkOpener, OpensOnlyWebAddressesInANewTab) {
    vtest_record_window_open(1);
    WebLinkOpener opener;
    EXPECT_TRUE(opener.open("https://example.org/from-test"));
    for (const char* refused :
         {"javascript:alert(1)", "data:text/html,hi", "file:///etc/passwd", "example.org"})
        EXPECT_FALSE(opener.open(refused)) << refused;
    vtest_record_window_open(0);
    // A single entry shows that none of the refused addresses reached window.open.
    EXPECT_EQ(take(vtest_opened()), "https://example.org/from-test _blank noopener");
}

namespace {

// A host on the page's canvas, two stage pixels to a CSS pixel, recording what reaches the stage.
struct HostRig {
    std::unique_ptr<WebHost> host;
    std::vector<std::string> events;
    int flushes = 0;

    HostRig() {
        // Set before the host is made, so that its stage starts at 800 by 600: 400 by 300 CSS
        // pixels at a ratio of 2.
        vtest_canvas_css_size(400, 300);
        WebHostOptions o;
        o.pixelRatio = 2;
        host = std::make_unique<WebHost>(o);
        host->setFlushHook([this] { ++flushes; });
        for (const char* type :
             {PointerEvent::DOWN, PointerEvent::MOVE, PointerEvent::UP, PointerEvent::CLICK}) {
            host->stage().addEventListener(type, [this](Event& e) {
                auto& p = static_cast<PointerEvent&>(e);
                events.push_back(e.type() + " " + std::to_string(int(p.stageX)) + "," +
                                 std::to_string(int(p.stageY)) + " #" + std::to_string(p.touchPointID));
            });
        }
        for (const char* type : {Event::RESIZE, Event::ACTIVATE, Event::DEACTIVATE})
            host->stage().addEventListener(type, [this](Event& e) { events.push_back(e.type()); });
    }
    ~HostRig() {
        // The listeners and the flush hook point into this rig. Members are destroyed in reverse
        // order, so without this reset the event list would be gone before the host. It also keeps
        // the size change below from reaching the host.
        host.reset();
        vtest_canvas_css_size(0, 0);
    }
};

}  // namespace

TEST(WebHost, PointersReachTheStageInStagePixels) {
    HostRig rig;
    ASSERT_TRUE(rig.host->ok());
    EXPECT_EQ(rig.host->stage().stageWidth(), 800);
    EXPECT_EQ(rig.host->stage().stageHeight(), 600);
    struct Step {
        const char* type;
        double x, y;
        bool mouse;
        int id, button;
    };
    const Step steps[] = {
        {"pointerdown", 10, 20, true, 1, 2},     // the other button: nothing
        {"pointerdown", 10, 20, true, 1, 0},     // the mouse, as point 0
        {"pointermove", 15, 20, true, 1, 0},     //
        {"pointerdown", 50, 50, false, 7, 0},    // a touch while the mouse is down: nothing
        {"pointerup", 15, 20, true, 1, 0},       //
        {"pointerdown", 100, 100, false, 7, 0},  // a touch, as point 1
        {"pointerdown", 200, 200, false, 8, 0},  // a second finger: nothing
        {"pointermove", 200, 200, false, 8, 0},  //
        {"pointerup", 200, 200, false, 8, 0},    //
        {"pointerup", 101, 100, false, 7, 0},    //
        {"pointerdown", 5, 5, false, 9, 0},      // the next touch is point 2
        {"pointercancel", 5, 5, false, 9, 0},    // a cancelled touch lets go
    };
    for (const auto& s : steps) vtest_pointer(s.type, s.x, s.y, s.mouse, s.id, s.button);
    // Positions are doubled, so 10,20 arrives as 20,40. The browser's pointer ids don't pass
    // through: the mouse is point 0 and accepted touches count up, so ids 7 and 9 become 1 and 2.
    // A click follows each release, even after a move, and a cancelled touch ends with the same up
    // and click as a lifted one.
    const std::vector<std::string> want = {
        "pointerDown 20,40 #0",   "pointerMove 30,40 #0", "pointerUp 30,40 #0", "click 30,40 #0",
        "pointerDown 200,200 #1", "pointerUp 202,200 #1", "click 202,200 #1",   "pointerDown 10,10 #2",
        "pointerUp 10,10 #2",     "click 10,10 #2"};
    EXPECT_EQ(rig.events, want);
}

TEST(WebHost, FollowsThePageSizeAndFocus) {
    HostRig rig;
    // Drops what was recorded while the rig was set up, so the final list holds only this test's
    // events.
    rig.events.clear();
    vtest_canvas_css_size(300, 100);
    // The new size isn't expected at once, so the page gets up to two seconds to report it; 300
    // CSS pixels make 600 stage pixels.
    ASSERT_TRUE(waitFor([&] { return rig.host->stage().stageWidth() == 600; }, 2000));
    EXPECT_EQ(rig.host->stage().stageHeight(), 200);
    vtest_window_event("blur");
    EXPECT_EQ(rig.flushes, 1) << "leaving the window saves";
    vtest_window_event("focus");
    vtest_window_event("pagehide");
    // Blur and pagehide each flush once and the focus between them doesn't.
    EXPECT_EQ(rig.flushes, 2);
    const std::vector<std::string> want = {"resize", "deactivate", "activate", "deactivate"};
    EXPECT_EQ(rig.events, want);
}

// Frames run on the browser's animation frames at the stage's rate, and show on the canvas.
TEST(WebHost, RunsFramesAtTheStageRate) {
    HostRig rig;
    Stage& stage = rig.host->stage();
    stage.setColor(0x3366CC);
    stage.setFrameRate(20);
    int frames = 0;
    stage.addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    const double start = emscripten_get_now();
    while (emscripten_get_now() - start < 1000) {
        // Called about every 5 ms, far more often than the 50 ms a frame lasts at 20 per second,
        // so a step must not run a frame each time. One second should give about 20 frames, with 3
        // either way for timing.
        EXPECT_TRUE(rig.host->step());
        letPageRun(5);
    }
    EXPECT_NEAR(frames, 20, 3);
    // The clock must count the same frames that the stage announced, not the calls to step.
    EXPECT_EQ(rig.host->clock().frameCount(), static_cast<std::uint64_t>(frames));
    EXPECT_EQ(vtest_canvas_pixel(10, 10), 0x3366CC);
    EXPECT_TRUE(LoadProgress::current().complete()) << "this page has no late packages";
}
