// What a frame of the real game costs, scene by scene: the game's own update (frame events,
// timelines, tweens) and its picture, on the cairo composition path that the native host takes
// without a GPU (frames composed from kept rasters into one picture), with no window at all.
//
//   Frame/<scene>/<W>x<H>/rest   - the hero stands at the scene's first exit; the scene's own
//                                  animations run
//   Frame/<scene>/<W>x<H>/walk   - the hero walks from one end of the ground to the other and
//                                  back, the camera following
//   Frame/<scene>/<W>x<H>/redraw - the same walking frames drawn the naive way: every visible
//                                  display object drawn afresh each frame, no raster kept (what
//                                  the other two are divided by)
//
// Every benchmark runs batches of the same frames from the same start (the scene entered afresh),
// so walk and redraw see the same frames. Times are per frame (all of it runs on the one thread,
// so the CPU column is the process's). Compare
// runs by ratios of one run and by medians of several:
//   build/bench/game_frame_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "apps/vandrosk-play/HeadlessGame.h"
#include "apps/vandrosk-play/Player.h"
#include "engine/character/MainCharacter.h"
#include "engine/rules/Enumerations.h"
#include "engine/scene/GameScene.h"
#include "engine/scene/SceneManager.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/cairo/CairoBackend.h"
#include "platform/render/cairo/CairoPictures.h"

using namespace platform;
using engine::SceneID;

namespace {

constexpr int FRAMES = 150;  // 5 s of the game's 30 frames a second
constexpr int WARM_FRAMES = 30;

struct SceneName {
    int id;
    const char* name;
};
const SceneName SCENES[] = {
    {SceneID::CAPTAINS_QUARTERS, "CAPTAINS_QUARTERS"},
    {SceneID::DECK, "DECK"},
    {SceneID::BELOW_DECK, "BELOW_DECK"},
    {SceneID::HARBOUR, "HARBOUR"},
    {SceneID::FOREST, "FOREST"},
    {SceneID::TREEHOUSE, "TREEHOUSE"},
    {SceneID::INN, "INN"},
    {SceneID::INN_MAIN, "INN_MAIN"},
    {SceneID::INN_SIDE, "INN_SIDE"},
    {SceneID::INN_UPSTAIRS, "INN_UPSTAIRS"},
    {SceneID::MUSHROOM, "MUSHROOM"},
    {SceneID::ISLAND, "ISLAND"},
};

// One game for the whole program (the game's services are one per process); each benchmark
// resizes its stage and enters its scene afresh.
struct Game {
    std::string store;
    std::unique_ptr<play::HeadlessGame> game;
    std::unique_ptr<play::Player> player;

    Game() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        store =
            (std::filesystem::temp_directory_path() / ("vandrosk-frame-bench-" + std::to_string(getpid())))
                .string();
        std::filesystem::create_directories(store);
        play::HeadlessGame::Options o;
        o.storeFolder = store;
        o.seeded = true;
        o.seed = 1;
        game = std::make_unique<play::HeadlessGame>(o);
        player = std::make_unique<play::Player>(*game);
        CairoPictures::install();
        game->start();
        command("idle");
        command("tap btnNewGame");
        command("idle");
    }
    ~Game() {
        player.reset();
        game.reset();
        CairoPictures::uninstall();
        std::error_code ignored;
        std::filesystem::remove_all(store, ignored);
    }

    bool command(const std::string& text) {
        bool ok = true;
        for (const auto& c : play::Script::parseText(text).commands) ok = player->run(c).ok && ok;
        return ok;
    }

    // The scene entered at its first exit, the hero standing, everything settled.
    bool enter(int sceneId, int w, int h) {
        if (game->stage->stageWidth() != w || game->stage->stageHeight() != h) game->stage->setSize(w, h);
        auto& m = *game->main;
        if (!m.inGame || !m.sceneManager) return false;
        auto scene = m.sceneManager->getSpecificScene(sceneId);
        if (!scene) return false;
        std::string entrance;
        for (const auto& item : scene->sceneItems)
            if (item && item->itemName.rfind("Exit_", 0) == 0) {
                entrance = item->itemName;
                break;
            }
        m.sceneManager->gotoScene(sceneId, entrance);
        return command("idle") && m.sceneManager->currentSceneID == sceneId;
    }

    static Game& get() {
        static Game g;
        return g;
    }
};

// Sends the hero to the far end of the ground whenever he stands.
struct Walker {
    engine::GameScene& scene;
    engine::MainCharacter& hero;
    bool right = true;

    void step() {
        if (hero.isWalking()) return;
        const Rectangle art = scene.theScene->getBounds(scene.theScene.get());
        const double x = right ? art.right() - 1 : art.x + 1;
        right = !right;
        hero.moveTowards(x, hero.y());
    }
};

enum class Mode { Rest, Walk, Redraw };

void frames(benchmark::State& state, int sceneId, int w, int h, Mode mode) {
    Game& g = Game::get();
    Stage& stage = *g.game->stage;
    long frameCount = 0, layers = 0, rasters = 0;
    double composed = 0;
    std::size_t rasterBytes = 0;
    // Batches of the same frames: the scene entered afresh, a fresh renderer warmed up (its
    // rasters made, its still branches found, the walk under way), then FRAMES frames timed.
    while (state.KeepRunningBatch(FRAMES)) {
        state.PauseTiming();
        if (!g.enter(sceneId, w, h)) {
            state.SkipWithError("the scene cannot be entered");
            return;
        }
        auto& m = *g.game->main;
        Walker walker{*m.sceneManager->getCurrentScene(), *m.mainCharacter};
        CairoBackend backend;
        DisplayRenderer renderer(backend);
        CairoLayer frame(w, h);
        // The window's picture: kept from frame to frame.
        CanvasScreen screen(frame.canvas(), true);
        auto oneFrame = [&]() {
            if (mode != Mode::Rest) walker.step();
            g.game->tick();
            if (mode == Mode::Redraw)
                renderer.drawStage(stage, frame.canvas());
            else
                renderer.renderFrame(stage, screen);
        };
        for (int i = 0; i < WARM_FRAMES; ++i) oneFrame();
        state.ResumeTiming();
        for (int i = 0; i < FRAMES; ++i) {
            oneFrame();
            layers += renderer.lastFrame().layersDrawn;
            rasters += renderer.lastFrame().rastersMade;
            composed += renderer.lastFrame().composedShare;
        }
        rasterBytes = renderer.lastFrame().rasterBytes;
        frameCount += FRAMES;
        benchmark::DoNotOptimize(frame.pixels());
    }
    if (mode != Mode::Redraw && frameCount > 0) {
        state.counters["layers"] = double(layers) / frameCount;
        state.counters["rasters"] = double(rasters) / frameCount;
        state.counters["composed"] = composed / frameCount;  // share of the screen
        state.counters["raster_MB"] = rasterBytes / 1e6;
    }
}

const int registered = [] {
    const struct { int w, h; } sizes[] = {{1024, 768}, {1920, 1080}};
    const struct {
        Mode mode;
        const char* name;
    } modes[] = {{Mode::Rest, "rest"}, {Mode::Walk, "walk"}, {Mode::Redraw, "redraw"}};
    for (const auto& s : SCENES)
        for (const auto& size : sizes)
            for (const auto& mode : modes) {
                const std::string name = std::string("Frame/") + s.name + "/" + std::to_string(size.w) + "x" +
                                         std::to_string(size.h) + "/" + mode.name;
                benchmark::RegisterBenchmark(name.c_str(), frames, s.id, size.w, size.h, mode.mode)
                    ->Unit(benchmark::kMillisecond);
            }
    return 0;
}();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
