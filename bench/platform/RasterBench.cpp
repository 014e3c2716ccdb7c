#include <benchmark/benchmark.h>

#include "platform/display/Raster.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

// An item-sized drawing: a disc with an outline and a few details, about size x size pixels.
std::shared_ptr<Container> item(double size) {
    auto c = std::make_shared<Container>();
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(3, 0x222222);
    s->graphics().beginFill(0xCC8844);
    s->graphics().drawCircle(size / 2, size / 2, size / 2 - 2);
    s->graphics().endFill();
    s->graphics().beginFill(0xFFFFFF, 0.5);
    s->graphics().drawEllipse(size * 0.2, size * 0.2, size * 0.3, size * 0.2);
    c->addChild(s);
    return c;
}

// One drop test: two item-sized objects whose boxes overlap by half.
void overlapOfTwoItems(benchmark::State& state) {
    const double size = static_cast<double>(state.range(0));
    auto stage = std::make_shared<Stage>();
    auto a = item(size), b = item(size);
    stage->addChild(a);
    stage->addChild(b);
    b->setPosition(size / 2, size / 2);
    b->setRotation(20);
    for (auto _ : state) benchmark::DoNotOptimize(Raster::overlap(*a, *b));
}
BENCHMARK(overlapOfTwoItems)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void visibleBoundsOfAnItem(benchmark::State& state) {
    auto a = item(static_cast<double>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Raster::visibleBounds(*a));
}
BENCHMARK(visibleBoundsOfAnItem)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
