// Picking and the search for walkable ground on the real scenes, the way the game asks for them:
// a pick through the whole stage for a tap, and the cross search for ground when a tap falls off
// the walkable polygons.
//   build/bench/game_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/display/Graphics.h"
#include "tests/game/scenes/SceneRig.h"

namespace {

using platform::Point;

const platform::SymbolLibraryPtr& library() { return scenetest::realLibrary(); }
const game::ContentTables& tables() { return scenetest::realTables(); }

// The scene of the benchmark's argument, with the hero standing at the first object that he walks to.
struct Scene {
    scenetest::SceneRig rig;
    explicit Scene(int id) : rig(library(), tables(), id) {
        for (const auto& o : rig.objects) {
            if (o.item && o.item->shouldMoveTowards) {
                rig.enterAt(o.record->itemName);
                break;
            }
        }
    }
    double width() const {
        auto b = rig.art->getChildByName("boundsClip");
        return b ? b->width() : 0;
    }
};

void sceneArgs(benchmark::internal::Benchmark* b) {
    for (const auto& row : scenetest::sceneRows()) b->Arg(row.id);
}

// Picks of random stage points through the stage, as a tap or a hover does them; with `stepping`,
// the hero takes a step before each, as the first pick of a frame sees it: every matrix to the
// stage is worked out again, and the boxes of the branches he is in.
void picks(benchmark::State& state, bool stepping) {
    Scene s(static_cast<int>(state.range(0)));
    std::mt19937 random(17);
    std::uniform_real_distribution<double> x(0, 1024), y(0, 768);
    std::vector<Point> points;
    for (int i = 0; i < 512; ++i) points.push_back({x(random), y(random)});
    std::size_t i = 0;
    double step = 0.5;
    for (auto _ : state) {
        if (stepping) s.rig.hero->setX(s.rig.hero->x() + (step = -step));
        const Point& p = points[i++ % points.size()];
        benchmark::DoNotOptimize(s.rig.stage->targetAt(p.x, p.y));
    }
    state.SetLabel(scenetest::rowOf(static_cast<int>(state.range(0)))->symbol);
}

void pickOnStage(benchmark::State& state) { picks(state, false); }
BENCHMARK(pickOnStage)->Apply(sceneArgs)->Unit(benchmark::kMicrosecond);

void pickAfterAStep(benchmark::State& state) { picks(state, true); }
BENCHMARK(pickAfterAStep)->Apply(sceneArgs)->Unit(benchmark::kMicrosecond);

// The search for ground from a random point of the scene that is off the walkable polygons.
void groundOffThePolygons(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(0)));
    std::mt19937 random(23);
    std::uniform_real_distribution<double> x(0, s.width()), y(0, 768);
    std::vector<Point> points;
    while (points.size() < 256) {
        Point p(std::floor(x(random)), std::floor(y(random)));
        if (!s.rig.scene->getPolyAtPoint(p.x, p.y)) points.push_back(p);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const Point& p = points[i++ % points.size()];
        benchmark::DoNotOptimize(s.rig.scene->getNearestPolyWithPoint(p.x, p.y));
    }
    state.SetLabel(scenetest::rowOf(static_cast<int>(state.range(0)))->symbol);
}
BENCHMARK(groundOffThePolygons)->Apply(sceneArgs)->Unit(benchmark::kMicrosecond);

// The worst case: a scene 4096 wide whose only polygon lies diagonally away, so the whole cross is
// searched and nothing is found.
void groundNowhereInAWideScene(benchmark::State& state) {
    auto stage = std::make_shared<platform::Stage>(1024, 768);
    auto art = std::make_shared<platform::Clip>();
    auto polyMap = std::make_shared<platform::Container>();
    polyMap->setName("polyMap");
    art->addChild(polyMap);
    auto poly = std::make_shared<platform::Container>();
    poly->setName("poly1");
    poly->graphics().beginFill(0x00FF00);
    poly->graphics().drawPolygon({{3000, 500}, {3400, 500}, {3400, 700}, {3000, 700}});
    polyMap->addChild(poly);
    auto bounds = std::make_shared<platform::Container>();
    bounds->setName("boundsClip");
    bounds->graphics().beginFill(0);
    bounds->graphics().drawRect(0, 0, 4096, 768);
    art->addChild(bounds);
    auto overlay = std::make_shared<platform::Container>();
    overlay->setName("overlay");
    art->addChild(overlay);
    auto scene = std::make_shared<engine::GameScene>(1, nullptr, art, 0, 1);
    stage->addChild(scene);
    for (auto _ : state) benchmark::DoNotOptimize(scene->getNearestPolyWithPoint(100, 100));
}
BENCHMARK(groundNowhereInAWideScene)->Unit(benchmark::kMicrosecond);

}  // namespace
