// The game's start, from nothing to the title with its music, as the headless player makes it; and
// the parts that the start leans on (the art library, the sounds) one by one.
//   build/bench/apps_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "apps/common/GameAssets.h"
#include "editions/Edition.h"
#include "game/purchases/StandInBillingService.h"
#include "platform/app/HeadlessHost.h"
#include "platform/host/DebugOutput.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundManager.h"
#include "platform/sound/SoundRecipe.h"
#include "platform/store/PersistentStore.h"
#include "platform/store/StoreMedium.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// A fresh store folder for the whole run, removed when the program ends.
std::string storeFolder() {
    static const struct Folder {
        std::string path;
        Folder() {
            std::string pattern = (fs::temp_directory_path() / "vandrosk-bench-XXXXXX").string();
            if (mkdtemp(pattern.data())) path = pattern;
        }
        ~Folder() {
            std::error_code ec;
            if (!path.empty()) fs::remove_all(path, ec);
        }
    } folder;
    return folder.path;
}

// The stages of the start, each timed, with its share of the whole as a counter: "library" (the
// art read and built), "sounds" (the sounds read, and made where the start makes them), "driver"
// (the driver made and put on the stage) and "title" (the splash played on the virtual clock until
// the title shows and its music has started).
void startToTitle(benchmark::State& state, const std::string& edition) {
    const std::string assets = apps::defaultAssetFolder();
    std::map<std::string, double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        platform::HeadlessHost host(1024, 768);
        auto t = Clock::now();
        auto library = apps::loadLibrary(assets, edition);
        host.clock().setFrameRate(library->frameRate());
        host.stage().setFrameRate(library->frameRate());
        ms["library"] += msSince(t);

        t = Clock::now();
        auto sound =
            std::make_unique<platform::SoundManager>(std::make_shared<platform::RecordingSoundBackend>());
        apps::loadSounds(assets + "/sounds", *sound);
        ms["sounds"] += msSince(t);

        platform::PersistentStore::closeAll();
        platform::PersistentStore::setDefaultMedium(
            std::make_shared<platform::FileStoreMedium>(storeFolder()));
        game::BillingService::install(std::make_shared<game::StandInBillingService>());

        t = Clock::now();
        auto top = editions::makeTopLevel(edition);
        host.stage().addChild(top);
        ms["driver"] += msSince(t);

        t = Clock::now();
        std::shared_ptr<game::Main> main;
        for (int frame = 0; frame < 3000; ++frame) {
            if (!main) main = editions::driverOf(top);
            if (main && main->titleScreen && main->currentScreen == main->titleScreen &&
                sound->isPlaying("MainTheme_Loop"))
                break;
            host.clock().tick();
        }
        ms["title"] += msSince(t);
        if (!main || main->currentScreen != main->titleScreen) state.SkipWithError("the title never showed");
        ms["whole"] += msSince(start);

        state.PauseTiming();
        host.stage().removeChild(top);
        main.reset();
        top.reset();
        game::BillingService::install(nullptr);
        platform::PersistentStore::closeAll();
        platform::SymbolLibrary::setCurrent(nullptr);
        sound.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    for (const auto& [stage, total] : ms) {
        state.counters[stage + "_ms"] = total / n;
        if (stage != "whole") state.counters[stage + "_share"] = total / ms["whole"];
    }
}
BENCHMARK_CAPTURE(startToTitle, mobile, std::string("mobile"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startToTitle, portal_web, std::string("portal_web"))->Unit(benchmark::kMillisecond);

void readTheLibrary(benchmark::State& state) {
    for (auto _ : state) {
        auto library = apps::loadLibrary(apps::defaultAssetFolder(), "mobile");
        benchmark::DoNotOptimize(library.get());
        platform::SymbolLibrary::setCurrent(nullptr);
    }
}
BENCHMARK(readTheLibrary)->Unit(benchmark::kMillisecond);

void readEverySound(benchmark::State& state) {
    for (auto _ : state) {
        platform::SoundManager sound(std::make_shared<platform::RecordingSoundBackend>());
        benchmark::DoNotOptimize(apps::loadSounds(apps::defaultAssetFolder() + "/sounds", sound));
    }
}
BENCHMARK(readEverySound)->Unit(benchmark::kMillisecond);

// The samples of one recipe, made from its file.
void makeOneSound(benchmark::State& state, const std::string& path) {
    for (auto _ : state) benchmark::DoNotOptimize(platform::SoundRecipe::loadFile(path));
}

const bool registered = [] {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(apps::defaultAssetFolder() + "/sounds"))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        benchmark::RegisterBenchmark(("makeOneSound/" + f.stem().string()).c_str(), makeOneSound, f.string())
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
