#include "cli/ListCommand.h"

#include <algorithm>
#include <iostream>

#include "addons/ScanSupport.h"
#include "cli/CliStartup.h"
#include "cli/JsonText.h"
#include "common/ControlCharacters.h"
#include "ds/DatabaseLayout.h"
#include "ds/TextRef.h"
#include "platform/Cp1252.h"

namespace zr9::cli {

namespace {

bool IsSelected(std::int32_t flag) {
    return flag != 0;
}

// The visible part of a car line: without its marker, the hidden numbers and leading spaces.
std::string VisibleCarName(const std::string& line) {
    std::string name = line.substr(1, line.find(ItemPad) - 1);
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

Json StockMissionsJson(const PlainView& view) {
    Json missions = Json::array();
    std::vector<std::size_t> slotOfNode(view.TreeNodes.size() + 1);
    for (std::size_t n = 1; n <= view.TreeNodes.size(); ++n) {
        const TPlainTreeNode& node = view.TreeNodes[n - 1];
        if (node.Parent == kNoTreeNode) {
            slotOfNode[n] = missions.size();
            missions.push_back({{"name", JsonText(node.Text)}, {"children", Json::array()}});
        } else {
            slotOfNode[n] = slotOfNode[static_cast<std::size_t>(node.Parent)];
            missions[slotOfNode[n]]["children"].push_back(JsonText(node.Text));
        }
    }
    return missions;
}

// Every car in the order of the drop-down list; score and class as the car info shows them.
Json CarsJson(const TState& state, const PlainView& view) {
    Json cars = Json::array();
    for (const TPlainLine& line : view.Lines(TListId::CBCars)) {
        const bool addon = line.Text.front() == kAddonCarMarker;
        const std::int32_t number = NumberAfterNthSpace(line.Text, 1);
        const auto value = [&](std::int64_t column) {
            return ValueAt(state.Database, kCarTable, column, number + 1).IntValue;
        };
        cars.push_back({{"addon", addon},
                        {"number", number},
                        {"displayName", JsonText(VisibleCarName(line.Text))},
                        {"score", addon ? state.Cars[number].Score : value(kStockCarScoreColumn)},
                        {"menuClass",
                         addon ? state.Cars[number].MenuClass : value(kStockCarMenuClassColumn)}});
    }
    return cars;
}

Json CarMenuJson(const PlainView& view) {
    Json groups = Json::array();
    for (const TPlainLine& line : view.Lines(TListId::ListCars2)) {
        if (line.Text.empty()) {
            groups.push_back(Json::array());
            continue;
        }
        groups.back().push_back({{"addon", line.Text.front() == kAddonCarMarker},
                                 {"number", NumberAfterNthSpace(line.Text, 2)},
                                 {"score", NumberAfterNthSpace(line.Text, 1)}});
    }
    return groups;
}

const char* Mark(std::int32_t selected) {
    return IsSelected(selected) ? "[x]" : "[ ]";
}

}  // namespace

Json CatalogueJson(const TState& state, const PlainView& view) {
    Json profiles = Json::array();
    for (int n = 1; n <= state.ProfileCount; ++n) {
        profiles.push_back({{"name", JsonText(state.Profiles[n].Name)},
                            {"selected", IsSelected(state.Profiles[n].Selected)}});
    }
    Json stockSceneries = Json::array();
    for (int n = 1; n <= 6; ++n) {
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
            {"stockMissions", StockMissionsJson(view)},
            {"cars", CarsJson(state, view)},
            {"carMenu", CarMenuJson(view)},
            {"options",
             {{"SceneryBG", view.IsOptionChecked(TOptionBox::R_SceneryBG)},
              {"WriteKM", view.IsOptionChecked(TOptionBox::R_WriteKM)},
              {"AdvancedStats", view.IsOptionChecked(TOptionBox::r_Stats)}}}};
}

void PrintCatalogue(const TState& state, const PlainView& view, std::ostream& out) {
    const auto text = [](const std::string& cp1252) {
        return EscapeControlCharacters(Cp1252ToUtf8(cp1252));
    };
    out << "Game folder: " << EscapeControlCharacters(state.GameFolder) << "\n";

    out << "\nProfiles: " << state.ProfileCount << "\n";
    for (int n = 1; n <= state.ProfileCount; ++n) {
        out << "  " << Mark(state.Profiles[n].Selected) << " " << text(state.Profiles[n].Name)
            << "\n";
    }

    out << "\nSceneries: 6 stock, " << state.SceneryCount << " add-ons\n";
    for (int n = 1; n <= 6; ++n) {
        out << "  stock " << n << ": " << text(StockSceneryName(state, n)) << "\n";
    }
    for (int n = 1; n <= state.SceneryCount; ++n) {
        const TScenery& scenery = state.Sceneries[n];
        out << "  " << Mark(scenery.Selected) << " " << n << ": " << text(scenery.Name)
            << "  (folder " << text(scenery.Folder) << ", " << scenery.TrackCount << " tracks)\n";
    }

    const auto classes =
        std::count_if(view.TreeNodes.begin(), view.TreeNodes.end(),
                      [](const TPlainTreeNode& node) { return node.Parent == kNoTreeNode; });
    out << "\nMissions: " << state.MissionCount << " add-ons, " << classes
        << " stock mission classes\n";
    for (int n = 1; n <= state.MissionCount; ++n) {
        const TMission& mission = state.Missions[n];
        out << "  " << Mark(mission.Selected) << " " << n << ": " << text(mission.FileName) << "  "
            << text(mission.Name) << "  (" << static_cast<int>(mission.RaceCount) << " races)\n";
    }

    // Every group of the car menu follows an empty line.
    const auto& menu = view.Lines(TListId::ListCars2);
    const auto groups = std::count_if(menu.begin(), menu.end(),
                                      [](const TPlainLine& line) { return line.Text.empty(); });
    out << "\nCars: " << view.LineCount(TListId::CBCars) << " (" << state.CarCount << " add-ons), "
        << groups << " menu groups\n";
    for (const TPlainLine& line : menu) {
        if (!line.Text.empty()) {
            out << "  " << (line.Text.front() == kAddonCarMarker ? "add-on " : "stock  ")
                << text(VisibleCarName(line.Text)) << "  (score "
                << NumberAfterNthSpace(line.Text, 1) << ")\n";
        } else if (&line != &menu.front()) {
            out << "\n";
        }
    }

    out << "\nOptions: SceneryBG " << (view.IsOptionChecked(TOptionBox::R_SceneryBG) ? "on" : "off")
        << ", WriteKM " << (view.IsOptionChecked(TOptionBox::R_WriteKM) ? "on" : "off")
        << ", AdvancedStats " << (view.IsOptionChecked(TOptionBox::r_Stats) ? "on" : "off") << "\n";
}

int RunList(const std::filesystem::path& folder, bool json) {
    TState state;
    PlainView view;
    if (!StartUp(state, view, folder)) {
        return 1;
    }
    if (json) {
        std::cout << CatalogueJson(state, view).dump() << "\n";
    } else {
        PrintCatalogue(state, view, std::cout);
    }
    return 0;
}

}  // namespace zr9::cli
