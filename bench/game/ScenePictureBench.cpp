// Pictures of the real scenes through the portable rasteriser, as the headless player takes its
// screenshots (and the game its snapshot of a screen that slides away), and the PNG file of one.
//   build/bench/game_bench --benchmark_filter=Scene.*Picture --benchmark_repetitions=5
//                          --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/app/PngFile.h"
#include "platform/display/BitmapData.h"
#include "tests/game/scenes/SceneRig.h"

namespace {

const platform::SymbolLibraryPtr& library() { return scenetest::realLibrary(); }
const game::ContentTables& tables() { return scenetest::realTables(); }

// The scene with the hero at its first exit, a few frames on.
struct Scene {
    scenetest::SceneRig rig;
    explicit Scene(int id) : rig(library(), tables(), id) {
        for (const auto& o : rig.objects)
            if (o.record->itemName.rfind("Exit_", 0) == 0 && o.item) {
                rig.enterAt(o.record->itemName);
                break;
            }
        rig.runFrames(3);
    }
    platform::BitmapDataPtr picture() const {
        auto p = std::make_shared<platform::BitmapData>(1024, 768, false, rig.stage->color());
        p->drawPortable(*rig.stage);
        return p;
    }
};

void drawnSceneArgs(benchmark::internal::Benchmark* b) {
    for (int id : scenetest::drawnScenes(library())) b->Arg(id);
}

void scenePicture(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(s.picture());
    state.SetLabel(scenetest::rowOf(static_cast<int>(state.range(0)))->symbol);
}
BENCHMARK(scenePicture)->Apply(drawnSceneArgs)->Unit(benchmark::kMillisecond);

void scenePictureAsPng(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(0)));
    auto picture = s.picture();
    const std::string path = (std::filesystem::temp_directory_path() / "vandrosk-bench-picture.png").string();
    for (auto _ : state) benchmark::DoNotOptimize(platform::writePng(*picture, path));
    std::filesystem::remove(path);
    state.SetLabel(scenetest::rowOf(static_cast<int>(state.range(0)))->symbol);
}
BENCHMARK(scenePictureAsPng)->Apply(drawnSceneArgs)->Unit(benchmark::kMillisecond);

}  // namespace
