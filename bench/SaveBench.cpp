// "Save all changes" at the catalogue's limits (every scenery and mission that fits the
// database's room, every profile selected; the first scenery in and out by turns), beside a plain
// write of the very bytes it writes through the same safe replacement: what merging, patching and
// updating add to the writing. And beside the same plain writes with a backup of each career made
// as the save makes it (a second name, whose folder is flushed): the save flushes as often as that
// baseline does. And beside every write the save makes, of the very bytes it plans, in its order:
// the note of what the game's files hold (pending, then final) and each career's record of add-on
// rows (pending before the career, settled after it) too; what is left is what the save computes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/SaveAllChanges.h"
#include "app/SavePlan.h"
#include "app/SavedFiles.h"
#include "app/Startup.h"
#include "bench/RatioReporter.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "profiles/CareerFile.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace {

namespace fs = std::filesystem;

// Room for add-on tracks and races behind the game's own rows.
constexpr std::int32_t kAddonRowRoom = 2047;

// Selects, in catalogue order, the entries whose rows still fit the room.
template <typename Records, typename RowsOf>
void SelectWhileTheyFit(Records& records, std::int32_t count, RowsOf rowsOf) {
    std::int32_t rows = 0;
    for (std::int32_t n = 1; n <= count && rows + rowsOf(records[n]) <= kAddonRowRoom; ++n) {
        rows += rowsOf(records[n]);
        records[n].Selected = -1;
    }
}

struct TStartedLimits {
    TStartedLimits() {
        zr9::gamegen::GenerateGameFolder(folder.Path(), zr9::gamegen::LimitsPreset());
        zr9::RunStartup(state, view, folder.Path());
        SelectWhileTheyFit(state.Sceneries, state.SceneryCount,
                           [](const zr9::TScenery& scenery) { return scenery.TrackCount; });
        SelectWhileTheyFit(state.Missions, state.MissionCount,
                           [](const zr9::TMission& mission) { return mission.RaceCount; });
        for (int n = 1; n <= state.ProfileCount; ++n) {
            state.Profiles[n].Selected = -1;
        }
    }
    zr9::test::TempFolder folder;
    zr9::TState state;
    zr9::PlainView view;
};

TStartedLimits& Limits() {
    static TStartedLimits limits;
    return limits;
}

// Every career backup gets a name of its own: one save per second of the clock.
zr9::FixedClock& SaveClock() {
    static zr9::FixedClock clock({2008, 12, 20, 0, 0, 0});
    return clock;
}

void NextSecond(zr9::FixedClock& clock) {
    zr9::TLocalDateTime now = clock.Now();
    if (++now.Second == 60) {
        now.Second = 0;
        if (++now.Minute == 60) {
            now.Minute = 0;
            ++now.Hour;
        }
    }
    clock.Set(now);
}

// One save of the limits folder; the files it wrote. A save leaves alone the files that would
// not change, so the saves alternate two selections (the first add-on scenery in and out), and
// every one of them writes the database, the script, the careers and the settings.
std::vector<std::string> SaveLimits(TStartedLimits& limits) {
    std::int32_t& first = limits.state.Sceneries[1].Selected;
    first = first != 0 ? 0 : -1;
    zr9::TSaveReport report;
    zr9::SaveAllChanges(limits.state, limits.view, SaveClock(), report);
    return report.Written;
}

void SaveAllChanges(benchmark::State& state) {
    TStartedLimits& limits = Limits();
    for (auto _ : state) {
        NextSecond(SaveClock());
        SaveLimits(limits);
    }
}
BENCHMARK(SaveAllChanges)->Unit(benchmark::kMillisecond);

// The bytes of every file a save writes, read back after one save; careers apart.
struct TWrittenFiles {
    std::map<fs::path, std::string> Files;
    std::vector<fs::path> Careers;
};

TWrittenFiles WrittenBySave() {
    TStartedLimits& limits = Limits();
    NextSecond(SaveClock());
    TWrittenFiles written;
    const std::string careers = std::string(zr9::kSavesFolder) + "\\";
    for (const std::string& file : SaveLimits(limits)) {
        const fs::path path = zr9::ResolveGamePath(limits.state.GameFolder, file);
        written.Files[path] = zr9::ReadWholeFile(path);
        if (file.starts_with(careers)) {
            written.Careers.push_back(path);
        }
    }
    return written;
}

void PlainWriteOfTheSameFiles(benchmark::State& state) {
    const TWrittenFiles written = WrittenBySave();
    for (auto _ : state) {
        for (const auto& [path, bytes] : written.Files) {
            zr9::ReplaceFile(path, bytes);
        }
    }
}
BENCHMARK(PlainWriteOfTheSameFiles)->Unit(benchmark::kMillisecond);

void PlainWriteOfTheSameFilesWithBackups(benchmark::State& state) {
    const TWrittenFiles written = WrittenBySave();
    // As the save's, the backups of every repetition have names of their own.
    static int backups = 0;
    for (auto _ : state) {
        ++backups;
        for (const fs::path& career : written.Careers) {
            zr9::LinkOrCopyNoOverwrite(
                career, career.parent_path() / ("plain " + std::to_string(backups) + ".bak"));
        }
        for (const auto& [path, bytes] : written.Files) {
            zr9::ReplaceFile(path, bytes);
        }
    }
}
BENCHMARK(PlainWriteOfTheSameFilesWithBackups)->Unit(benchmark::kMillisecond);

// One file written as the save writes it; a career with its backup first.
struct TSaveWrite {
    fs::path Path;
    std::string Bytes;
    bool Career = false;
};

std::vector<TSaveWrite> WritesOfASave() {
    TStartedLimits& limits = Limits();
    NextSecond(SaveClock());
    const zr9::TSavePlan plan = zr9::PlanSave(limits.state, SaveClock());
    std::vector<TSaveWrite> writes = {{plan.SavedFiles.Path, zr9::PendingSavedFilesText()},
                                      {plan.Database.Path, plan.Database.Bytes}};
    if (plan.Script) {
        writes.push_back({plan.Script->Path, plan.Script->Bytes});
    }
    for (const zr9::TCareerWrite& career : plan.Careers.Writes) {
        writes.push_back({career.Target.Rows, career.RecordPending});
        writes.push_back({career.Target.File, career.Bytes, true});
        writes.push_back({career.Target.Rows, career.RecordSettled});
    }
    writes.push_back({plan.Settings.Path, plan.Settings.Bytes});
    writes.push_back({plan.SavedFiles.Path, plan.SavedFiles.Bytes});
    return writes;
}

void PlainWritesAsTheSaveMakesThem(benchmark::State& state) {
    const std::vector<TSaveWrite> writes = WritesOfASave();
    static int backups = 0;
    for (auto _ : state) {
        ++backups;
        for (const TSaveWrite& write : writes) {
            if (write.Career) {
                zr9::LinkOrCopyNoOverwrite(
                    write.Path,
                    write.Path.parent_path() / ("as saved " + std::to_string(backups) + ".bak"));
            }
            zr9::ReplaceFile(write.Path, write.Bytes);
        }
    }
}
BENCHMARK(PlainWritesAsTheSaveMakesThem)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return zr9::bench::RunWithRatios(
        argc, argv,
        {{"SaveAllChanges", "PlainWriteOfTheSameFiles"},
         {"SaveAllChanges", "PlainWriteOfTheSameFilesWithBackups", 1.25},
         {"SaveAllChanges", "PlainWritesAsTheSaveMakesThem"},
         {"PlainWritesAsTheSaveMakesThem", "PlainWriteOfTheSameFilesWithBackups"}});
}
