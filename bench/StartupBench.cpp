// The whole start-up on a game folder at the catalogue's limits (32 profiles, 2048 cars,
// 128 sceneries of 64 tracks, 128 missions of 32 races), beside a plain read of every file in
// that folder: the bytes the start-up cannot avoid reading.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Startup.h"
#include "bench/RatioReporter.h"
#include "platform/FileSystem.h"
#include "tests/support/TempFolder.h"
#include "tools/gamegen/GameFolder.h"
#include "view/PlainView.h"

namespace {

namespace fs = std::filesystem;

struct TLimitsFolder {
    TLimitsFolder() {
        zr9::gamegen::GenerateGameFolder(folder.Path(), zr9::gamegen::LimitsPreset());
        // The first start-up makes the one-time backups; later ones only read.
        zr9::TState state;
        zr9::PlainView view;
        zr9::RunStartup(state, view, folder.Path());
    }
    zr9::test::TempFolder folder;
};

const fs::path& LimitsFolder() {
    static const TLimitsFolder limits;
    return limits.folder.Path();
}

void PlainReadOfEveryFile(benchmark::State& state) {
    const fs::path& folder = LimitsFolder();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                bytes += zr9::ReadWholeFile(entry.path()).size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(PlainReadOfEveryFile)->Unit(benchmark::kMillisecond);

void Startup(benchmark::State& state) {
    const fs::path& folder = LimitsFolder();
    for (auto _ : state) {
        zr9::TState catalogue;
        zr9::PlainView view;
        if (!zr9::RunStartup(catalogue, view, folder)) {
            state.SkipWithError("the start-up failed");
        }
        // The catalogue lives as long as the tool; freeing it is not part of the start-up.
        state.PauseTiming();
        catalogue = {};
        view = {};
        state.ResumeTiming();
    }
}
BENCHMARK(Startup)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return zr9::bench::RunWithRatios(argc, argv, {{"Startup", "PlainReadOfEveryFile"}});
}
