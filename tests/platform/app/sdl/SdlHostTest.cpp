/*
 * Drives an SdlHost and checks what reaches the stage, the window and the sound manager. Input
 * tests push hand-made events into SDL's queue, let step() or run() take them, and compare the
 * lines that a Record collected from the stage's listeners. Picture tests let run() go for three
 * frames, save a screenshot, and compare it with known colours or with StagePicture's drawing of
 * the same stage. SDL's queue and error text are shared by the whole process, so only one host
 * lives at a time.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/sdl/SdlHost.h"
#include "platform/display/Shape.h"
#include "platform/events/PointerEvent.h"
#include "platform/render/cairo/CairoLayer.h"
#include "platform/render/cairo/StagePicture.h"
#include "platform/sound/SoundManager.h"
#include "tests/platform/render/RendererChecks.h"
#include "tests/support/MissingPath.h"

using namespace platform;

// These run on SDL's dummy video and audio drivers (the test main chooses them): a real window
// and renderer in memory, no display.
namespace {

// Turns stage events into lines such as "pointerDown 10,20 #0": type, stage position cut to whole
// pixels, touch id. The listeners capture this, so the record mustn't be moved or destroyed while
// the stage can still dispatch to them.
struct Record {
    std::vector<std::string> lines;
    void listen(Stage& stage) {
        for (const char* type :
             {PointerEvent::DOWN, PointerEvent::UP, PointerEvent::CLICK, PointerEvent::MOVE}) {
            stage.addEventListener(type, [this](Event& e) {
                auto& p = static_cast<PointerEvent&>(e);
                lines.push_back(p.type() + " " + std::to_string(int(p.stageX)) + "," +
                                std::to_string(int(p.stageY)) + " #" + std::to_string(p.touchPointID));
            });
        }
        for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE, Event::RESIZE})
            stage.addEventListener(type, [this](Event& e) { lines.push_back(e.type()); });
    }
};

// The argument which names the device: 0 stands for a plain mouse here, while SDL_TOUCH_MOUSEID
// marks the mouse events that SDL makes up from touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, as SDL reports touches, not pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

}  // namespace

TEST(SdlHost, OpensResizesAndClosesWithoutErrors) {
    for (int run = 0; run < 2; ++run) {  // a second window after the first is gone
        // SDL's error text stays until it is cleared, so an old one would fail the check at the
        // end of the run.
        SDL_ClearError();
        SdlHostOptions options;
        options.width = 320;
        options.height = 200;
        SdlHost host(options);
        ASSERT_TRUE(host.ok()) << host.error();
        EXPECT_EQ(host.stage().stageWidth(), 320);
        EXPECT_EQ(host.stage().stageHeight(), 200);
        Record record;
        record.listen(host.stage());

        SDL_SetWindowSize(host.window(), 400, 300);
        host.step();
        EXPECT_EQ(host.stage().stageWidth(), 400);
        EXPECT_EQ(host.stage().stageHeight(), 300);
        EXPECT_EQ(record.lines, std::vector<std::string>{Event::RESIZE});
        for (int i = 0; i < 3; ++i) host.step();
        EXPECT_STREQ(SDL_GetError(), "");
    }
    // Asked outside the loop, where the last host has been destroyed; 0 asks for all subsystems at
    // once.
    EXPECT_EQ(SDL_WasInit(0), 0u) << "SDL is shut down with the last window";
}

// The mouse and one touch become the stage's pointer events, in stage pixels.
TEST(SdlHost, MouseAndTouchReachTheStageAsPointerEvents) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> expected;
    };
    // The mouse reports as id 0 and a touch as id 1, whatever id SDL gave the finger. In the 320
    // by 200 window a touch at (0.5, 0.25) lands at 160, 50. A click follows the release, at the
    // place of the release.
    const Case cases[] = {
        {"a mouse click",
         {mouseMove(10, 20), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
          mouseButton(SDL_MOUSEBUTTONUP, 12, 21)},
         {"pointerMove 10,20 #0", "pointerDown 10,20 #0", "pointerUp 12,21 #0", "click 12,21 #0"}},
        {"other buttons and a release without a press do nothing",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), mouseButton(SDL_MOUSEBUTTONUP, 5, 5)},
         {}},
        {"mouse events made from touches are not counted twice",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         {}},
        {"a touch, in window fractions",
         {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
          finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
         {"pointerDown 160,50 #1", "pointerMove 160,100 #1", "pointerUp 160,100 #1", "click 160,100 #1"}},
        {"a second finger is ignored while the first is down",
         {finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
          finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
          finger(SDL_FINGERUP, 1, 0.1f, 0.1f)},
         {"pointerDown 32,20 #1", "pointerUp 32,20 #1", "click 32,20 #1"}},
    };
    for (const auto& c : cases) {
        SdlHostOptions options;
        options.width = 320;
        options.height = 200;
        SdlHost host(options);
        ASSERT_TRUE(host.ok()) << host.error();
        // Lets events from opening the window go by before the record listens, so the lines hold
        // only the case's own input.
        host.step();
        Record record;
        record.listen(host.stage());
        // The whole list is queued before a single step(), so one step has to take all of it, in
        // order. SDL_PushEvent copies the event, so the loop variable may go.
        for (SDL_Event e : c.events) SDL_PushEvent(&e);
        host.step();
        EXPECT_EQ(record.lines, c.expected) << c.what;
    }
}

TEST(SdlHost, FocusAndQuitDeactivateActivateAndFlush) {
    SdlHost host;
    ASSERT_TRUE(host.ok()) << host.error();
    int flushes = 0;
    host.setFlushHook([&] { ++flushes; });
    Record record;
    record.listen(host.stage());
    int frames = 0;
    // Frame 1 queues the focus loss (deactivate, first flush), frame 2 the focus gain (activate),
    // frame 3 the quit (second flush, run() returns 0). That frames stays at 3 shows the quit is
    // taken before the callback would be called again.
    const int code = host.run([&] {
        ++frames;
        SDL_Event e;
        if (frames == 1) e = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        if (frames == 2) e = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        if (frames == 3) e.type = SDL_QUIT;
        if (frames <= 3) SDL_PushEvent(&e);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(record.lines, (std::vector<std::string>{Event::DEACTIVATE, Event::ACTIVATE}));
    EXPECT_EQ(flushes, 2) << "once on focus loss, once on quit";
}

// One frame: the callback, the clock's tick (timelines move), the picture; the screenshot shows it.
TEST(SdlHost, FramesRunTheClockAndDrawTheStage) {
    SdlHostOptions options;
    options.width = 64;
    options.height = 48;
    SdlHost host(options);
    ASSERT_TRUE(host.ok()) << host.error();
    host.stage().setColor(0x000080);
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0xFF0000);
    square->graphics().drawRect(0, 0, 16, 16);
    host.stage().addChild(square);
    int enterFrames = 0;
    host.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++enterFrames; });
    int callbacks = 0;
    host.run([&] {
        // A quit asked for in the callback still lets that frame finish: the third tick is counted
        // below.
        if (++callbacks == 3) host.requestQuit();
    });
    EXPECT_EQ(enterFrames, 3);
    EXPECT_EQ(host.clock().frameCount(), 3u);

    const std::string path = ::testing::TempDir() + "/sdl-host-shot.png";
    ASSERT_TRUE(host.saveScreenshot(path));
    auto shot = CairoLayer::readPng(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 64);
    // stride() counts pixels here, not bytes, and the mask drops the top byte, leaving RGB.
    auto px = [&](int x, int y) { return shot->pixels()[y * shot->stride() + x] & 0xFFFFFF; };
    EXPECT_EQ(px(8, 8), 0xFF0000u);
    EXPECT_EQ(px(40, 30), 0x000080u);
    std::remove(path.c_str());
    EXPECT_FALSE(host.saveScreenshot(test_support::missingPath("shot.png")));
}

// SDL's software renderer (the dummy driver's) composes through cairo: the window shows what the
// cairo picture of the stage shows, turned, mirrored and translucent drawings included.
TEST(SdlHost, WithoutAGpuTheWindowShowsTheCairoPicture) {
    SdlHostOptions options;
    options.width = 160;
    options.height = 120;
    SdlHost host(options);
    ASSERT_TRUE(host.ok()) << host.error();
    EXPECT_TRUE(host.composesOnePicture());
    host.stage().setColor(0x204060);
    // The flags turn by 0, 25, 50 and 75 degrees and fade from alpha 1 to 0.4; the second and
    // fourth are mirrored by a negative scaleX.
    for (int i = 0; i < 4; ++i) {
        auto flag = render_checks::flag();
        flag->setPosition(20 + 40 * i, 30 + 20 * i);
        flag->setScale(1.5);
        flag->setRotation(25.0 * i);
        flag->setAlpha(1 - 0.2 * i);
        if (i % 2) flag->setScaleX(-1.5);
        host.stage().addChild(flag);
    }
    int frames = 0;
    host.run([&] {
        if (++frames == 3) host.requestQuit();
    });
    const std::string path = ::testing::TempDir() + "/sdl-host-cairo.png";
    ASSERT_TRUE(host.saveScreenshot(path));
    auto shot = CairoLayer::readPng(path);
    std::remove(path.c_str());
    ASSERT_TRUE(shot);
    EXPECT_LT(render_checks::differingShare(*shot, *StagePicture::draw(host.stage())), 0.002);
}

// Either way of composing can be forced; both show what the stage shows, and a frame in which
// nothing changed goes nowhere.
TEST(SdlHost, EitherCompositionCanBeForced) {
    for (const char* way : {"textures", "cairo"}) {
        // The variable has to be set while the host is constructed, and is taken back at once so
        // that a failed assertion below can't leave it for later tests.
        setenv("VANDROSK_COMPOSE", way, 1);
        SdlHostOptions options;
        options.width = 96;
        options.height = 64;
        SdlHost host(options);
        unsetenv("VANDROSK_COMPOSE");
        ASSERT_TRUE(host.ok()) << host.error();
        EXPECT_EQ(host.composition(), way);
        host.stage().setColor(0x204060);
        auto flag = render_checks::flag();
        flag->setPosition(30, 20);
        host.stage().addChild(flag);
        int frames = 0;
        host.run([&] {
            if (++frames == 3) host.requestQuit();
        });
        // The stage is left alone after the flag is added, so by the third frame there is nothing
        // new to compose.
        EXPECT_FALSE(host.renderer().lastFrame().composed) << way << ": nothing changed";
        const std::string path = ::testing::TempDir() + "/sdl-host-" + way + ".png";
        ASSERT_TRUE(host.saveScreenshot(path)) << way;
        auto shot = CairoLayer::readPng(path);
        std::remove(path.c_str());
        ASSERT_TRUE(shot);
        EXPECT_LT(render_checks::differingShare(*shot, *StagePicture::draw(host.stage())), 0.002) << way;
    }
}

TEST(SdlHost, SoundPlaysThroughTheMixer) {
    SdlHost host;
    ASSERT_TRUE(host.ok()) << host.error();
    ASSERT_TRUE(host.sound().backend().available()) << "the dummy audio device opens";
    EXPECT_EQ(&SoundManager::current(), &host.sound());
    auto tone = std::make_shared<SoundSample>();
    tone->rate = 44100;
    tone->channels = 1;
    // 44100 samples at 44100 a second make one second of sound, long enough to be still playing
    // when asked right after play().
    tone->data.assign(44100, 0.25f);
    host.sound().addSound("Tone", tone);
    host.sound().play("Tone");
    EXPECT_TRUE(host.sound().isPlaying("Tone"));
}
