// Loading and saving a database of about 10 MB, beside a plain read and write of the same
// bytes. Both writes go through the same safe replacement (temporary file, flush, rename), so
// the ratio shows what the block format's reader and writer add to the bare file work. And
// loading a table that announces 65535 columns without values, beside a plain read of it: the
// loader's cost follows the bytes, not the columns they announce.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/RatioReporter.h"
#include "ds/BlockFile.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "tools/gamegen/BlockFileWriter.h"
#include "tools/gamegen/StockDatabase.h"
#include "tools/gamegen/WideDatabase.h"
#include "tools/testkit/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A generated database on disk for the whole run.
struct TBenchFiles {
    TBenchFiles() {
        zr9::gamegen::TStockDatabaseOptions options;
        options.Megabytes = 10;
        zr9::ReplaceFile(source,
                         zr9::gamegen::BlockFileBytes(zr9::gamegen::MakeStockDatabase(options)));
    }
    zr9::test::TempFolder folder;
    fs::path source = folder / "zr9.ds";
    fs::path target = folder / "ZR9.ds";
    fs::path wide = [this] {
        const fs::path path = folder / "wide.ds";
        zr9::ReplaceFile(path, zr9::gamegen::WideDatabaseBytes(65535));
        return path;
    }();
};

const TBenchFiles& Files() {
    static const TBenchFiles files;
    return files;
}

void PlainReadAndWrite(benchmark::State& state) {
    const TBenchFiles& files = Files();
    for (auto _ : state) {
        const std::string bytes = zr9::ReadWholeFile(files.source);
        zr9::ReplaceFile(files.target, bytes);
        state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(bytes.size()));
    }
}
BENCHMARK(PlainReadAndWrite)->Unit(benchmark::kMillisecond);

void LoadAndSaveDatabase(benchmark::State& state) {
    const TBenchFiles& files = Files();
    const auto size = static_cast<std::int64_t>(fs::file_size(files.source));
    for (auto _ : state) {
        zr9::TDsDatabase db;
        zr9::LoadDatabase(db, files.source);
        zr9::SaveDatabase(db, files.target);
        // The tool keeps its model to the end; freeing it is not part of a load and save.
        state.PauseTiming();
        db = {};
        state.ResumeTiming();
        state.SetBytesProcessed(state.bytes_processed() + size);
    }
}
BENCHMARK(LoadAndSaveDatabase)->Unit(benchmark::kMillisecond);

void PlainReadOfWideDatabase(benchmark::State& state) {
    const TBenchFiles& files = Files();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zr9::ReadWholeFile(files.wide));
    }
}
BENCHMARK(PlainReadOfWideDatabase)->Unit(benchmark::kMillisecond);

void LoadWideDatabase(benchmark::State& state) {
    const TBenchFiles& files = Files();
    for (auto _ : state) {
        zr9::TDsDatabase db;
        zr9::LoadDatabase(db, files.wide);
        state.PauseTiming();
        db = {};
        state.ResumeTiming();
    }
}
BENCHMARK(LoadWideDatabase)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return zr9::bench::RunWithRatios(argc, argv,
                                     {{"LoadAndSaveDatabase", "PlainReadAndWrite", 1.25},
                                      {"LoadWideDatabase", "PlainReadOfWideDatabase"}});
}
