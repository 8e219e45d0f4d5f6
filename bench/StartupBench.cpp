// The whole start-up on a game folder at the catalogue's limits (32 profiles, 2048 cars,
// 128 sceneries of 64 tracks, 128 missions of 32 races), beside a plain read of every file in
// that folder: the bytes the start-up cannot avoid reading. The same start-up where "AddOns" is
// spelled "addons" beside 20,000 other files at the folder's top level: every add-on file is
// then found by a case-blind lookup there. Last, the peak memory of the start-up as the tool
// runs it (zr9man-cli list, in a child process), beside the bytes of the folder's files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>

#include "app/Startup.h"
#include "bench/RatioReporter.h"
#include "platform/FileSystem.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/PeakMemory.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace {

namespace fs = std::filesystem;

// The first start-up makes the one-time backups; later ones only read.
void StartOnce(const fs::path& folder) {
    zr9::TState state;
    zr9::PlainView view;
    zr9::RunStartup(state, view, folder);
}

struct TLimitsFolder {
    explicit TLimitsFolder(bool crowded) {
        zr9::gamegen::GenerateGameFolder(folder.Path(), zr9::gamegen::LimitsPreset());
        if (crowded) {
            fs::rename(folder / "AddOns", folder / "addons");
            for (int i = 0; i < 20'000; ++i) {
                zr9::test::WriteBytes(folder / ("screenshot" + std::to_string(i) + ".tga"), "");
            }
        }
        StartOnce(folder.Path());
    }
    zr9::test::TempFolder folder;
};

const fs::path& LimitsFolder() {
    static const TLimitsFolder limits(false);
    return limits.folder.Path();
}

const fs::path& CrowdedLimitsFolder() {
    static const TLimitsFolder limits(true);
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

void RunStartups(benchmark::State& state, const fs::path& folder) {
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

void Startup(benchmark::State& state) {
    RunStartups(state, LimitsFolder());
}
BENCHMARK(Startup)->Unit(benchmark::kMillisecond);

void StartupAmongManyFilesAddOnsInAnotherCase(benchmark::State& state) {
    RunStartups(state, CrowdedLimitsFolder());
}
BENCHMARK(StartupAmongManyFilesAddOnsInAnotherCase)->Unit(benchmark::kMillisecond);

// The start-up's peak memory against the bytes of the files it could read.
constexpr double kPeakMemoryGoal = 0.5;

void ReportPeakMemory() {
    const fs::path& folder = LimitsFolder();
    const zr9::test::TPeakMemory run =
        zr9::test::PeakMemoryOf({ZR9_CLI_PATH, "-C", folder.string(), "list"});
    const double read = static_cast<double>(zr9::test::BytesUnder(folder));
    constexpr double kMiB = 1 << 20;
    const double ratio = run.Bytes / read;
    std::cout << "peak memory of the start-up (zr9man-cli list): " << run.Bytes / kMiB
              << " MiB for " << read / kMiB << " MiB of files; ratio " << ratio
              << "; goal: at most " << kPeakMemoryGoal
              << (ratio > kPeakMemoryGoal ? "  <-- over the goal" : "")
              << (run.ExitStatus == 0 ? "" : " (the start-up failed)") << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Before the benchmarks: a child starts with the pages of this process, which the reading
    // threads' heaps of the timed start-ups would add to the tool's own peak.
    ReportPeakMemory();
    return zr9::bench::RunWithRatios(argc, argv,
                                     {{"Startup", "PlainReadOfEveryFile", 1.25},
                                      {"StartupAmongManyFilesAddOnsInAnotherCase", "Startup"}});
}
