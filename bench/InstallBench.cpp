// Installing a 20 MB archive of 100 sceneries beside a plain extraction of the same archive
// (Info-ZIP's unzip) followed by a flush of each file it wrote, as the tool's safe writes flush
// theirs: what the install's checks, scratch folder, record and renames add.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "install/AddonInstall.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "tools/gamegen/AddonArchives.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/gamegen/Random.h"
#include "tools/gamegen/ZipWriter.h"
#include "tools/testkit/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSceneries = 100;
constexpr int kPictures = 4;
constexpr std::size_t kPictureBytes = 50'000;

// Pictures of noise: deflate gains nothing on them, as on the game's compressed images.
std::string Noise(zr9::gamegen::TRandom& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random.Next() >> 56);
    }
    return bytes;
}

struct TBenchGame {
    TBenchGame() {
        zr9::gamegen::TGameFolderOptions options = zr9::gamegen::DemoPreset();
        options.WithSceneries = false;
        zr9::gamegen::GenerateGameFolder(game.Path(), options);
        gameFolder = zr9::MakeGameFolder(zr9::PathToUtf8(game.Path()));
        zr9::gamegen::TRandom random(7);
        std::vector<zr9::gamegen::TZipWriteEntry> entries;
        for (int s = 0; s < kSceneries; ++s) {
            const std::string folder = "Pack/Bench" + std::to_string(s) + "/";
            entries.push_back(zr9::gamegen::ZipEntry(folder + "EditScenery.sc2",
                                                     zr9::gamegen::SampleSceneryFile(s)));
            for (int p = 0; p < kPictures; ++p) {
                entries.push_back(zr9::gamegen::ZipEntry(
                    folder + "Track" + std::to_string(p) + ".tga", Noise(random, kPictureBytes)));
            }
        }
        zr9::test::WriteBytes(downloads / "pack.zip", zr9::gamegen::ZipArchiveBytes(entries));
        archive = zr9::PathToUtf8(downloads / "pack.zip");
    }
    zr9::test::TempFolder game;
    zr9::test::TempFolder downloads;
    std::string gameFolder;
    std::string archive;
};

TBenchGame& Bench() {
    static TBenchGame bench;
    return bench;
}

void TakeOut(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void InstallArchive(benchmark::State& state) {
    TBenchGame& bench = Bench();
    const zr9::FixedClock clock({2027, 1, 1, 12, 0, 0});
    for (auto _ : state) {
        const zr9::TInstallOutcome outcome =
            zr9::InstallAddons(bench.gameFolder, {bench.archive}, {}, clock);
        if (!outcome.Installed) {
            state.SkipWithError("the install refused the archive");
            return;
        }
        state.PauseTiming();
        TakeOut(bench.game / "AddOns/Sceneries");
        TakeOut(bench.game / "ZR9Man-Backups");
        state.ResumeTiming();
    }
}
BENCHMARK(InstallArchive)->Unit(benchmark::kMillisecond);

void FlushEachFile(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
            ::fsync(fd);
            ::close(fd);
        }
    }
}

void UnzipAndFlush(benchmark::State& state) {
    TBenchGame& bench = Bench();
    const fs::path into = bench.game / "AddOns/Sceneries";
    const std::string command =
        "unzip -q '" + bench.archive + "' -d '" + zr9::PathToUtf8(into) + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("unzip failed");
            return;
        }
        FlushEachFile(into);
        state.PauseTiming();
        TakeOut(into);
        state.ResumeTiming();
    }
}
BENCHMARK(UnzipAndFlush)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return zr9::bench::RunWithRatios(argc, argv, {{"InstallArchive", "UnzipAndFlush", 1.3}});
}
