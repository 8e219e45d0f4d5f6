#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "common/Error.h"
#include "platform/CommandLine.h"
#include "platform/PathText.h"
#include "tools/gamegen/AddonArchives.h"
#include "tools/gamegen/GameFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace zr9::gamegen;

// What the command line says; whatever it leaves unsaid comes from the preset.
struct TCommandLine {
    std::string Folder;
    std::string Preset = "demo";
    std::string Broken = "none";
    bool Force = false;
    bool Archive = false;
    std::optional<std::uint64_t> Seed;
    std::optional<std::int32_t> DatabaseMegabytes, StockCars;
    std::optional<std::int32_t> Profiles, Cars, Sceneries, Tracks, Missions, Races;
    bool NoScript = false, NoSaves = false, NoSceneries = false, NoCars = false, NoMissions = false;
};

std::string BrokenKindList() {
    std::string list = "none";
    for (const TBrokenKind kind : AllBrokenKinds()) {
        list += ", " + std::string(BrokenKindName(kind));
    }
    return list;
}

TGameFolderOptions OptionsOf(const TCommandLine& line, TBrokenKind broken) {
    TGameFolderOptions o = line.Preset == "limits" ? LimitsPreset() : DemoPreset();
    o.Seed = line.Seed.value_or(o.Seed);
    o.DatabaseMegabytes = line.DatabaseMegabytes.value_or(o.DatabaseMegabytes);
    o.StockCarCount = line.StockCars.value_or(o.StockCarCount);
    o.ProfileCount = line.Profiles.value_or(o.ProfileCount);
    o.CarCount = line.Cars.value_or(o.CarCount);
    o.SceneryCount = line.Sceneries.value_or(o.SceneryCount);
    o.MissionCount = line.Missions.value_or(o.MissionCount);
    if (line.Tracks) {
        o.MinTracks = o.MaxTracks = *line.Tracks;
    }
    if (line.Races) {
        o.MinRaces = o.MaxRaces = *line.Races;
    }
    o.WithScript = !line.NoScript;
    o.WithSaves = !line.NoSaves;
    o.WithSceneries = !line.NoSceneries;
    o.WithCars = !line.NoCars;
    o.WithMissions = !line.NoMissions;
    o.Broken = broken;
    return o;
}

bool IsEmptyOrMissing(const fs::path& folder) {
    std::error_code error;
    return !fs::exists(folder, error) ||
           (fs::is_directory(folder, error) && fs::is_empty(folder, error));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Writes a made-up Zyrax 9 game folder (database, menu script, careers and "
        "add-ons) for trying and testing ZR9 Manager"};
    // Options begin with "-" on every system: "/games/Zyrax 9" is a folder, not an option.
    app.allow_windows_style_options(false);
    TCommandLine line;
    app.add_option("DIR", line.Folder, "The folder to write; made if missing")->required();
    app.add_option("--preset", line.Preset,
                   "demo: a small folder; limits: 32 profiles, 2048 cars, 128 sceneries of 64 "
                   "tracks, 128 missions of 32 races")
        ->check(CLI::IsMember({"demo", "limits"}));
    app.add_option("--seed", line.Seed, "The same seed gives the same folder (default 1)");
    app.add_option("--database-mb", line.DatabaseMegabytes,
                   "Grow the database to about this many megabytes");
    app.add_option("--stock-cars", line.StockCars, "Stock cars in the database (default 52)");
    app.add_option("--profiles", line.Profiles, "Profiles with a career");
    app.add_option("--cars", line.Cars, "Add-on cars");
    app.add_option("--sceneries", line.Sceneries, "Add-on sceneries");
    app.add_option("--tracks", line.Tracks, "Tracks of every scenery, 0 to 64");
    app.add_option("--missions", line.Missions, "Add-on missions");
    app.add_option("--races", line.Races, "Races of every mission, 0 to 32");
    app.add_option("--broken", line.Broken, "Plant one fault: " + BrokenKindList());
    app.add_flag("--no-script", line.NoScript, "Leave out FrontEnd/Runtime.fxp");
    app.add_flag("--no-saves", line.NoSaves, "Leave out ZR9-Saves");
    app.add_flag("--no-sceneries", line.NoSceneries, "Leave out AddOns/Sceneries");
    app.add_flag("--no-cars", line.NoCars, "Leave out AddOns/autos");
    app.add_flag("--no-missions", line.NoMissions, "Leave out AddOns/Missions");
    app.add_flag("--force", line.Force, "Write into a folder that is not empty");
    app.add_flag("--archive", line.Archive,
                 "Write add-on archives instead, good ones into DIR/good and hostile ones into "
                 "DIR/hostile");
    zr9::UseUtf8StandardStreams();
    zr9::CommandLine arguments(argc, argv);
    CLI11_PARSE(app, arguments.Count(), arguments.Values());

    const auto broken = BrokenKindFromName(line.Broken);
    if (!broken) {
        std::cerr << "zr9-gamegen: unknown fault \"" << line.Broken
                  << "\"; one of: " << BrokenKindList() << "\n";
        return 2;
    }
    const fs::path folder = zr9::PathFromUtf8(line.Folder);
    if (!line.Force && !IsEmptyOrMissing(folder)) {
        std::cerr << "zr9-gamegen: " << line.Folder
                  << " is not an empty folder; give --force to write into it\n";
        return 1;
    }
    try {
        if (line.Archive) {
            WriteAddonArchives(folder);
        } else {
            GenerateGameFolder(folder, OptionsOf(line, *broken));
        }
    } catch (const zr9::Error& error) {
        std::cerr << "zr9-gamegen: " << error.what() << "\n";
        return 1;
    } catch (const fs::filesystem_error& error) {
        std::cerr << "zr9-gamegen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
