// The search for game folders in a generated home with a large Steam library: two libraries
// of 1200 installed games, each game with folders of its own, and 200 Proton prefixes; the
// game sits in the second library and in one of its prefixes. Prints the search's time beside
// its goal: a player waits for it when the tool starts outside a game folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "app/GameFolderSearch.h"
#include "tools/testkit/FakeHome.h"
#include "tools/testkit/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGoalMilliseconds = 250;

struct TLargeSteamHome {
    TLargeSteamHome() {
        const fs::path steam = home / ".local" / "share" / "Steam";
        const fs::path second = scratch / "disk2" / "SteamLibrary";
        zr9::test::WriteBytes(steam / "steamapps" / "libraryfolders.vdf",
                              "\"libraryfolders\" { \"0\" { \"path\" \"" +
                                  zr9::test::VdfText(steam) + "\" } \"1\" { \"path\" \"" +
                                  zr9::test::VdfText(second) + "\" } }\n");
        for (const auto& [library, games, prefixes] :
             {std::tuple{steam, 700, 100}, std::tuple{second, 500, 100}}) {
            for (int game = 0; game < games; ++game) {
                const fs::path folder =
                    library / "steamapps" / "common" / ("Game " + std::to_string(game));
                for (const char* part : {"bin", "data/levels", "data/sounds"}) {
                    fs::create_directories(folder / part);
                }
            }
            for (int prefix = 0; prefix < prefixes; ++prefix) {
                const fs::path drive = library / "steamapps" / "compatdata" /
                                       std::to_string(100000 + prefix) / "pfx" / "drive_c";
                fs::create_directories(drive / "Program Files" / "Common Files" / "System");
                fs::create_directories(drive / "windows" / "system32");
            }
        }
        zr9::test::MakeGameFolder(second / "steamapps" / "common" / "Zyrax 9");
        zr9::test::MakeGameFolder(second / "steamapps" / "compatdata" / "100099" / "pfx" /
                                  "drive_c" / "Program Files" / "Zyrax 9");
        environment.Home = home;
    }
    zr9::test::TempFolder scratch;
    fs::path home = scratch / "home";
    zr9::TDiscoveryEnvironment environment;
};

TLargeSteamHome& Home() {
    static TLargeSteamHome home;
    return home;
}

void SearchALargeSteamHome(benchmark::State& state) {
    TLargeSteamHome& home = Home();
    for (auto _ : state) {
        const zr9::TGameFolderSearch search =
            zr9::SearchGameFolders(home.scratch / "none", home.environment);
        if (search.Folders.size() != 2 || search.Stopped) {
            state.SkipWithError("the search did not find the two game folders");
        }
        state.counters["folders"] = search.FoldersLookedAt;
    }
}
BENCHMARK(SearchALargeSteamHome)->Unit(benchmark::kMillisecond);

// The usual table, then the median time of the search beside its goal.
class TimeReporter : public benchmark::ConsoleReporter {
  public:
    TimeReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                milliseconds_ = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::cout << "time of the game search in a large Steam home = " << milliseconds_
                  << " ms; goal: at most " << kGoalMilliseconds << " ms"
                  << (milliseconds_ > kGoalMilliseconds ? "  <-- over the goal" : "") << "\n";
    }

  private:
    double milliseconds_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
