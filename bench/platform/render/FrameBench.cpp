// The cost of one frame of a busy scene at 1024x768 and 1920x1080: the render fixture scaled to
// the window, 150 more anti-aliased shapes, 20 more labels and 30 figures that turn and move every
// frame (so their rasters are reused, turned and placed at fractional positions).
//
//   StraightRedraw  - everything drawn by cairo afresh, as a frame without kept rasters would be
//   FirstFrame      - kept rasters all made anew (a new screen appears), composed by SDL
//   CachedFrameSdl  - the live path: kept rasters composed as SDL_Renderer textures
//   CachedFrameCairo- the same rasters composed by cairo instead (turned blits are slow there)
//   CachedFrameCairoWindow - composed by cairo into the window's own picture, only where it
//                    changed (what the host does where no GPU draws)
//
// Times are wall-clock; the CPU column counts every thread of the process (a software GL driver
// draws on threads of its own). The window comes from SDL_VIDEODRIVER (offscreen by default; dummy
// gives SDL's software renderer; x11 under Xvfb a real window) and SDL_RENDER_DRIVER.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/app/sdl/SdlHost.h"
#include "platform/app/sdl/SdlScreen.h"
#include "platform/app/sdl/SdlWindowScreen.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/cairo/CairoBackend.h"

using namespace platform;

namespace {

struct BusyScene {
    StagePtr stage;
    std::vector<DisplayObjectPtr> movers;
    int frame = 0;

    explicit BusyScene(StagePtr s) : stage(std::move(s)) {
        const int w = stage->stageWidth(), h = stage->stageHeight();
        auto library = SymbolLibrary::make();
        library->loadFolder(std::string(VANDROSK_SOURCE_DIR) + "/tests/fixtures/render");
        auto scene = library->create("Fixture_Scene");
        scene->setScale(std::min(w / 1024.0, h / 768.0));
        stage->addChild(scene);

        std::uint32_t seed = 12345;
        auto next = [&seed](double lo, double hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * (seed >> 8) / double(1u << 24);
        };
        for (int i = 0; i < 150; ++i) {
            auto s = std::make_shared<Shape>();
            auto& g = s->graphics();
            g.lineStyle(2, 0x202020);
            g.beginFill(static_cast<std::uint32_t>(next(0, 0xFFFFFF)), next(0.4, 1));
            if (i % 3 == 0) g.drawCircle(0, 0, next(8, 40));
            if (i % 3 == 1) g.drawRoundRect(0, 0, next(20, 90), next(20, 60), 10);
            if (i % 3 == 2)
                g.drawPolygon({{0, 0}, {next(20, 60), next(-30, 0)}, {next(30, 80), next(10, 50)}});
            s->setPosition(next(0, w), next(0, h));
            stage->addChild(s);
        }
        for (int i = 0; i < 20; ++i) {
            auto t = std::make_shared<TextField>();
            t->setText("Label number " + std::to_string(i) + " with some words");
            t->setSize(next(12, 24));
            t->setBoxSize(300, 40);
            t->setPosition(next(0, w - 200), next(0, h - 30));
            stage->addChild(t);
        }
        for (int i = 0; i < 30; ++i) {
            auto hero = library->create("Fixture_Hero");
            hero->setPosition(next(60, w - 60), next(140, h));
            if (i % 2) hero->setScaleX(-1);
            stage->addChild(hero);
            movers.push_back(hero);
        }
    }

    void animate() {
        ++frame;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            movers[i]->setRotation(std::sin(frame * 0.05 + i) * 30);
            movers[i]->setX(movers[i]->x() + 0.37);
        }
    }
};

struct SdlWindow {
    std::unique_ptr<SdlHost> host;
    SdlWindow(int w, int h, const char* compose) {
        setenv("VANDROSK_COMPOSE", compose, 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SdlHostOptions o;
        o.width = w;
        o.height = h;
        host = std::make_unique<SdlHost>(o);
        if (!host->ok()) {  // no EGL: the in-memory driver and its software renderer
            host.reset();
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            host = std::make_unique<SdlHost>(o);
        }
    }
    std::string label() const {
        SDL_RendererInfo info{};
        SDL_Renderer* sdl = SDL_GetRenderer(host->window());
        if (sdl) SDL_GetRendererInfo(sdl, &info);
        return std::string(SDL_GetCurrentVideoDriver()) + "/" +
               (sdl && info.name ? info.name : "window picture");
    }
    // Waits for the renderer to finish the frame (reading a pixel back does that).
    void finish() {
        if (!SDL_GetRenderer(host->window())) return;
        Uint32 pixel;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(SDL_GetRenderer(host->window()), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        SDL_RenderPresent(SDL_GetRenderer(host->window()));
    }
};

void StraightRedraw(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    BusyScene scene(std::make_shared<Stage>(w, h));
    CairoBackend backend;
    DisplayRenderer renderer(backend);
    CairoLayer frame(w, h);
    for (auto _ : state) {
        scene.animate();
        renderer.drawStage(*scene.stage, frame.canvas());
        benchmark::DoNotOptimize(frame.pixels());
    }
}

void CachedFrameCairo(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    BusyScene scene(std::make_shared<Stage>(w, h));
    CairoBackend backend;
    DisplayRenderer renderer(backend);
    CairoLayer frame(w, h);
    CanvasScreen screen(frame.canvas());
    renderer.renderFrame(*scene.stage, screen);
    for (auto _ : state) {
        scene.animate();
        renderer.renderFrame(*scene.stage, screen);
        benchmark::DoNotOptimize(frame.pixels());
    }
    state.counters["layers"] = renderer.lastFrame().layersDrawn;
}

enum class Compose { Textures, ColdTextures, OnePicture };

void sdlFrames(benchmark::State& state, Compose how) {
    const int w = int(state.range(0)), h = int(state.range(1));
    SdlWindow window(w, h, how == Compose::OnePicture ? "cairo" : "textures");
    if (!window.host->ok()) {
        state.SkipWithError("no SDL window");
        return;
    }
    BusyScene scene(window.host->stagePtr());
    SDL_Renderer* sdl = SDL_GetRenderer(window.host->window());
    std::unique_ptr<Screen> screen;
    std::string label = window.label();
    if (how == Compose::OnePicture) {
        screen = std::make_unique<SdlWindowScreen>(window.host->window());
    } else {
        auto textures = std::make_unique<SdlScreen>(sdl);
        label += textures->premultipliedBlending() ? " premultiplied" : " straight alpha";
        screen = std::move(textures);
    }
    DisplayRenderer& renderer = window.host->renderer();
    renderer.renderFrame(*scene.stage, *screen);
    window.finish();
    for (auto _ : state) {
        scene.animate();
        if (how == Compose::ColdTextures) renderer.clearCache();
        renderer.renderFrame(*scene.stage, *screen);
        window.finish();
    }
    state.counters["layers"] = renderer.lastFrame().layersDrawn;
    state.counters["rasters made"] = renderer.lastFrame().rastersMade;
    state.SetLabel(label);
}

void CachedFrameSdl(benchmark::State& state) {
    sdlFrames(state, Compose::Textures);
}
void FirstFrame(benchmark::State& state) {
    sdlFrames(state, Compose::ColdTextures);
}
void CachedFrameCairoWindow(benchmark::State& state) {
    sdlFrames(state, Compose::OnePicture);
}

}  // namespace

#define SIZES                           \
    Args({1024, 768})                   \
        ->Args({1920, 1080})            \
        ->Unit(benchmark::kMillisecond) \
        ->MeasureProcessCPUTime()       \
        ->UseRealTime()
BENCHMARK(StraightRedraw)->SIZES;
BENCHMARK(FirstFrame)->SIZES;
BENCHMARK(CachedFrameSdl)->SIZES;
BENCHMARK(CachedFrameCairo)->SIZES;
BENCHMARK(CachedFrameCairoWindow)->SIZES;
