#include "cli/ListCommand.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "app/SavedFiles.h"
#include "cli/CliStartup.h"
#include "cli/JsonText.h"
#include "common/ControlCharacters.h"
#include "ds/DatabaseLayout.h"
#include "ds/TextRef.h"
#include "platform/Cp1252.h"
#include "platform/PathText.h"
#include "state/ListLines.h"

namespace zr9::cli {

namespace {

bool IsSelected(std::int32_t flag) {
    return flag != 0;
}

// A car's name as its line shows it, without the leading spaces.
std::string VisibleCarName(const TState& state, TItemRef car) {
    const std::string name = CarName(state, car);
    return name.substr(std::min(name.find_first_not_of(' '), name.size()));
}

std::string StockSceneryName(const TState& state, int number) {
    return ResolveTextRefAt(state.Database, kSceneryTable, kSceneryNameColumn, number + 1);
}

Json TrackJson(const TSceneryTrack& track, int number) {
    return {{"number", number},
            {"trackId", track.TrackID},
            {"name", JsonText(track.Name)},
            {"checkpoint", track.Checkpoint},
            {"length", track.Length},
            {"direction", track.Direction},
            {"waypoint", track.Waypoint},
            {"trackType", track.TrackType},
            {"sections", track.Sections}};
}

Json SceneryJson(const TScenery& scenery, int number) {
    Json tracks = Json::array();
    for (int t = 1; t <= scenery.TrackCount; ++t) {
        tracks.push_back(TrackJson(scenery.Tracks[t], t));
    }
    return {{"number", number},
            {"folder", JsonText(scenery.Folder)},
            {"name", JsonText(scenery.Name)},
            {"engineName", JsonText(scenery.EngineName)},
            {"selected", IsSelected(scenery.Selected)},
            {"freeRideTrack", scenery.FreeRideTrack},
            {"author", JsonText(scenery.Author)},
            {"converter", JsonText(scenery.Converter)},
            {"contact", JsonText(scenery.Contact)},
            {"comment", JsonText(scenery.Comment)},
            {"tracks", tracks}};
}

Json MissionJson(const TMission& mission, int number) {
    return {{"number", number},
            {"file", JsonText(mission.FileName)},
            {"name", JsonText(mission.Name)},
            {"selected", IsSelected(mission.Selected)},
            {"eventCode", mission.EventCode},
            {"resultType", mission.ResultType},
            {"raceCount", mission.RaceCount},
            {"missionClass", mission.MissionClass},
            {"scoreToOpen", mission.ScoreToOpen},
            {"awardCash", mission.AwardCash},
            {"author", JsonText(mission.Author)},
            {"contact", JsonText(mission.Contact)}};
}

Json StockMissionsJson(const TState& state) {
    Json missions = Json::array();
    // The slot in `missions` of each stock mission's group.
    std::vector<std::size_t> slotOf;
    for (const TStockMission& mission : state.StockMissions) {
        if (mission.Head == 0) {
            slotOf.push_back(missions.size());
            missions.push_back({{"name", JsonText(mission.Name)}, {"children", Json::array()}});
        } else {
            slotOf.push_back(slotOf[static_cast<std::size_t>(mission.Head - 1)]);
            missions[slotOf.back()]["children"].push_back(JsonText(mission.Name));
        }
    }
    return missions;
}

// Every car in the order of the drop-down list; score and class as the car info shows them.
Json CarsJson(const TState& state) {
    Json cars = Json::array();
    for (const TItemRef& car : state.CarList) {
        cars.push_back({{"addon", car.Addon},
                        {"number", car.Number},
                        {"displayName", JsonText(VisibleCarName(state, car))},
                        {"score", CarScore(state, car)},
                        {"menuClass", CarMenuClass(state, car)}});
    }
    return cars;
}

Json CarMenuJson(const TState& state) {
    Json groups = Json::array();
    for (const std::optional<TItemRef>& car : state.CarMenu) {
        if (!car) {
            groups.push_back(Json::array());
            continue;
        }
        groups.back().push_back(
            {{"addon", car->Addon}, {"number", car->Number}, {"score", CarScore(state, *car)}});
    }
    return groups;
}

const char* OnOff(bool on) {
    return on ? "on" : "off";
}

const char* Mark(std::int32_t selected) {
    return IsSelected(selected) ? "[x]" : "[ ]";
}

}  // namespace

Json CatalogueJson(const TState& state) {
    Json profiles = Json::array();
    for (int n = 1; n <= state.ProfileCount; ++n) {
        profiles.push_back({{"name", JsonText(state.Profiles[n].Name)},
                            {"selected", IsSelected(state.Profiles[n].Selected)}});
    }
    Json stockSceneries = Json::array();
    for (int n = 1; n <= kStockSceneryLines; ++n) {
        stockSceneries.push_back({{"number", n}, {"name", JsonText(StockSceneryName(state, n))}});
    }
    Json sceneries = Json::array();
    for (int n = 1; n <= state.SceneryCount; ++n) {
        sceneries.push_back(SceneryJson(state.Sceneries[n], n));
    }
    Json missions = Json::array();
    for (int n = 1; n <= state.MissionCount; ++n) {
        missions.push_back(MissionJson(state.Missions[n], n));
    }
    return {{"profiles", profiles},
            {"stockSceneries", stockSceneries},
            {"sceneries", sceneries},
            {"missions", missions},
            {"stockMissions", StockMissionsJson(state)},
            {"cars", CarsJson(state)},
            {"carMenu", CarMenuJson(state)},
            {"options",
             {{"SceneryBG", state.Options.SceneryBG},
              {"WriteKM", state.Options.WriteKM},
              {"AdvancedStats", state.Options.AdvancedStats}}}};
}

void PrintCatalogue(const TState& state, std::ostream& out) {
    const auto text = [](const std::string& cp1252) {
        return EscapeControlCharacters(Cp1252ToUtf8(cp1252));
    };
    out << "Game folder: " << EscapeControlCharacters(state.GameFolder) << "\n";

    out << "\nProfiles: " << state.ProfileCount << "\n";
    for (int n = 1; n <= state.ProfileCount; ++n) {
        out << "  " << Mark(state.Profiles[n].Selected) << " " << text(state.Profiles[n].Name)
            << "\n";
    }

    out << "\nSceneries: " << kStockSceneryLines << " stock, " << state.SceneryCount
        << " add-ons\n";
    for (int n = 1; n <= kStockSceneryLines; ++n) {
        out << "  stock " << n << ": " << text(StockSceneryName(state, n)) << "\n";
    }
    for (int n = 1; n <= state.SceneryCount; ++n) {
        const TScenery& scenery = state.Sceneries[n];
        out << "  " << Mark(scenery.Selected) << " " << n << ": " << text(scenery.Name)
            << "  (folder " << text(scenery.Folder) << ", " << scenery.TrackCount << " tracks)\n";
    }

    const auto classes =
        std::count_if(state.StockMissions.begin(), state.StockMissions.end(),
                      [](const TStockMission& mission) { return mission.Head == 0; });
    out << "\nMissions: " << state.MissionCount << " add-ons, " << classes
        << " stock mission classes\n";
    for (int n = 1; n <= state.MissionCount; ++n) {
        const TMission& mission = state.Missions[n];
        out << "  " << Mark(mission.Selected) << " " << n << ": " << text(mission.FileName) << "  "
            << text(mission.Name) << "  (" << static_cast<int>(mission.RaceCount) << " races)\n";
    }

    // Every group of the car menu follows an empty entry.
    const auto& menu = state.CarMenu;
    const auto groups = std::count(menu.begin(), menu.end(), std::nullopt);
    out << "\nCars: " << state.CarList.size() << " (" << state.CarCount << " add-ons), " << groups
        << " menu groups\n";
    for (std::size_t i = 0; i < menu.size(); ++i) {
        if (menu[i]) {
            out << "  " << (menu[i]->Addon ? "add-on " : "stock  ")
                << text(VisibleCarName(state, *menu[i])) << "  (score " << CarScore(state, *menu[i])
                << ")\n";
        } else if (i > 0) {
            out << "\n";
        }
    }

    out << "\nOptions: SceneryBG " << OnOff(state.Options.SceneryBG) << ", WriteKM "
        << OnOff(state.Options.WriteKM) << ", AdvancedStats " << OnOff(state.Options.AdvancedStats)
        << "\n";
}

// Whether the game's files hold the choice listed, as the last save's note tells.
void PrintUnsaved(const std::optional<std::vector<std::string>>& unsaved, std::ostream& out) {
    if (!unsaved) {
        out << "\nGame files: no save of ZR9 Manager noted\n";
        return;
    }
    out << "\nGame files: "
        << (unsaved->empty() ? "hold this choice\n" : "changes not saved yet:\n");
    for (const std::string& part : *unsaved) {
        out << "  " << EscapeControlCharacters(GameNameAsPath(Cp1252ToUtf8(part))) << "\n";
    }
}

Json UnsavedJson(const std::optional<std::vector<std::string>>& unsaved) {
    if (!unsaved) {
        return nullptr;
    }
    Json parts = Json::array();
    for (const std::string& part : *unsaved) {
        parts.push_back(JsonText(part));
    }
    return parts;
}

int RunList(const std::filesystem::path& folder, bool json) {
    TState state;
    PlainView view;
    if (!StartUp(state, view, folder)) {
        return 1;
    }
    const std::optional<std::vector<std::string>> unsaved = PartsNotHoldingTheChoice(state);
    if (json) {
        Json catalogue = CatalogueJson(state);
        catalogue["unsaved"] = UnsavedJson(unsaved);
        std::cout << catalogue.dump() << "\n";
    } else {
        PrintCatalogue(state, std::cout);
        PrintUnsaved(unsaved, std::cout);
    }
    return 0;
}

TVerb AddListVerb(CLI::App& app, const TCommonOptions& common) {
    auto json = std::make_shared<bool>(false);
    CLI::App* command = app.add_subcommand(
        "list", "Start up in the game folder and print the profiles, cars, sceneries and missions");
    command->add_flag("--json", *json, "Print one JSON object");
    return {command, "zr9man-cli -C ~/Games/Zyrax9 list",
            [&common, json] { return RunList(common.StartFolder(), *json); }};
}

}  // namespace zr9::cli
