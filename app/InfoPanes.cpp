#include "app/InfoPanes.h"

#include <initializer_list>
#include <vector>

#include "common/Error.h"
#include "common/ZeroPadNumber.h"
#include "ds/DatabaseLayout.h"
#include "ds/TextRef.h"
#include "state/ListLines.h"

namespace zr9 {

namespace {

// What the scenery info box shows for every stock scenery besides the database's values.
constexpr char kStockAuthor[] = "Halvorn";
constexpr char kStockConverter[] = "-";
constexpr char kStockContact[] = "www.zyrax9.example";
constexpr char kStockComment[] = "Stock ZR9 scenery";

// The mission info box has a comment row, but a mission file has no comment to put there.
constexpr char kNoMissionComment[] = "-";

OneBased<std::string> FixedTexts(std::initializer_list<const char*> texts) {
    OneBased<std::string> table(static_cast<std::int64_t>(texts.size()));
    std::int64_t i = 0;
    for (const char* text : texts) {
        table[++i] = text;
    }
    return table;
}

std::string Boxed(const std::string& name) {
    return "  " + name + "  ";
}

std::string DirectionText(std::int32_t direction) {
    switch (direction) {
        case 1:
            return "ClockWise";
        case 2:
            return "CounterClockWise";
        default:
            return std::to_string(direction);
    }
}

std::string LengthText(std::int32_t length) {
    return std::to_string(length) + " m";
}

TDsValue TrackValue(const TState& state, std::int32_t column, std::int64_t row) {
    return ValueAt(state.Database, kTrackTable, column, row);
}

TDsValue SceneryValue(const TState& state, std::int32_t column, std::int32_t s) {
    return ValueAt(state.Database, kSceneryTable, column, kStockSceneries.RecordRow(s));
}

void ShowSceneryCredits(View& view, const std::string& author, const std::string& converter,
                        const std::string& contact, const std::string& comment) {
    view.SetInfoValue(TInfoBox::SceneryInfo, "Author", author);
    view.SetInfoValue(TInfoBox::SceneryInfo, "Converter", converter);
    view.SetInfoValue(TInfoBox::SceneryInfo, "Contact", contact);
    view.SetInfoValue(TInfoBox::SceneryInfo, "Comment", comment);
}

// The item on `line` of a list that shows `items` one a line, in their order.
template <typename Item>
Item ItemOnLine(const std::vector<Item>& items, int line) {
    if (line < 0 || static_cast<std::size_t>(line) >= items.size()) {
        throw RangeCheckError();
    }
    return items[static_cast<std::size_t>(line)];
}

// Returns the number of tracks listed.
int ShowStockScenery(const TState& state, View& view, std::int32_t s) {
    const std::vector<std::int64_t> rows = StockTrackRows(state, s);
    for (std::size_t t = 0; t < rows.size(); ++t) {
        view.AppendLine(TListId::LBTracks,
                        StockTrackLineText(state, static_cast<int>(t) + 1, rows[t]));
    }
    view.SetInfoValue(TInfoBox::SceneryInfo, "Engine Name",
                      SceneryValue(state, kSceneryEngineColumn, s).Text);
    view.SetInfoCaption(
        TInfoBox::SceneryInfo,
        Boxed(ResolveTextRef(state.Database, SceneryValue(state, kSceneryNameColumn, s).Text)));
    const std::int64_t freeRide = SceneryValue(state, kSceneryFreeRideColumn, s).IntValue;
    view.SetInfoValue(
        TInfoBox::SceneryInfo, "Free-ride track",
        ResolveTextRef(state.Database, TrackValue(state, kTrackNameColumn, freeRide + 1).Text));
    ShowSceneryCredits(view, kStockAuthor, kStockConverter, kStockContact, kStockComment);
    return static_cast<int>(rows.size());
}

// Returns the number of tracks listed.
int ShowAddonScenery(View& view, const TScenery& scenery) {
    for (std::int32_t t = 1; t <= scenery.TrackCount; ++t) {
        view.AppendLine(TListId::LBTracks, AddonTrackLineText(scenery, t));
    }
    view.SetInfoValue(TInfoBox::SceneryInfo, "Engine Name", scenery.EngineName);
    view.SetInfoCaption(TInfoBox::SceneryInfo, Boxed(scenery.Name));
    view.SetInfoValue(TInfoBox::SceneryInfo, "Free-ride track",
                      scenery.Tracks[scenery.FreeRideTrack].Name);
    ShowSceneryCredits(view, scenery.Author, scenery.Converter, scenery.Contact, scenery.Comment);
    return scenery.TrackCount;
}

void ShowTrackValue(View& view, const std::string& row, std::int32_t value) {
    view.SetInfoValue(TInfoBox::TrackInfo, row, std::to_string(value));
}

void ShowStockTrack(const TState& state, View& view, std::int64_t n) {
    const auto column = [&](std::int32_t c) -> TDsValue { return TrackValue(state, c, n); };
    view.SetInfoCaption(TInfoBox::TrackInfo,
                        Boxed(ResolveTextRef(state.Database, column(kTrackNameColumn).Text)));
    ShowTrackValue(view, "Track ID", column(kTrackNumberColumn).IntValue);
    ShowTrackValue(view, "Checkpoint", column(kTrackCheckpointColumn).IntValue);
    view.SetInfoValue(TInfoBox::TrackInfo, "Length",
                      LengthText(column(kTrackLengthColumn).IntValue));
    view.SetInfoValue(TInfoBox::TrackInfo, "Direction",
                      DirectionText(column(kTrackDirectionColumn).IntValue));
    ShowTrackValue(view, "Waypoint", column(kTrackWaypointColumn).IntValue);
    view.SetInfoValue(TInfoBox::TrackInfo, "Menu Image", column(kTrackObjectColumn).Text);
    view.SetInfoValue(TInfoBox::TrackInfo, "Type",
                      TrackTypeNames[column(kTrackTypeColumn).IntValue]);
    ShowTrackValue(view, "Sections", column(kTrackSectionsColumn).IntValue);
}

void ShowAddonTrack(View& view, const TScenery& scenery, const TSceneryTrack& track) {
    ShowTrackValue(view, "Track ID", track.TrackID);
    view.SetInfoCaption(TInfoBox::TrackInfo, Boxed(track.Name));
    ShowTrackValue(view, "Checkpoint", track.Checkpoint);
    view.SetInfoValue(TInfoBox::TrackInfo, "Length", LengthText(track.Length));
    view.SetInfoValue(TInfoBox::TrackInfo, "Direction", DirectionText(track.Direction));
    ShowTrackValue(view, "Waypoint", track.Waypoint);
    view.SetInfoValue(TInfoBox::TrackInfo, "Menu Image",
                      scenery.Folder + (track.Waypoint != 0 ? "WP" : "") +
                          ZeroPadNumber(track.TrackID, 2) + ".tga");
    view.SetInfoValue(TInfoBox::TrackInfo, "Type", TrackTypeNames[track.TrackType]);
    ShowTrackValue(view, "Sections", track.Sections);
}

}  // namespace

const OneBased<std::string> TrackTypeNames = FixedTexts({"All", "Series", "Rally", "Off-Road"});
const OneBased<std::string> MissionResultNames =
    FixedTexts({"Gold/Silver/Bronze", "Special Test", "x Multi Speedbucks"});

void CLBSceneriesClick(const TState& state, View& view, int line) {
    if (line < 0) {
        return;
    }
    view.ClearList(TListId::LBTracks);
    const TItemRef scenery = SceneryOnLine(line);
    const int tracks = scenery.Addon ? ShowAddonScenery(view, state.Sceneries[scenery.Number])
                                     : ShowStockScenery(state, view, scenery.Number);
    // A scenery without tracks leaves the track info as it was.
    if (tracks > 0) {
        view.SelectLine(TListId::LBTracks, 0);
        LBTracksClick(state, view, line, 0);
    }
}

void LBTracksClick(const TState& state, View& view, int sceneryLine, int track) {
    if (sceneryLine < 0 || track < 0) {
        return;
    }
    const TItemRef picked = SceneryOnLine(sceneryLine);
    if (picked.Addon) {
        const TScenery& scenery = state.Sceneries[picked.Number];
        ShowAddonTrack(view, scenery, scenery.Tracks[track + 1]);
    } else {
        ShowStockTrack(state, view, ItemOnLine(StockTrackRows(state, picked.Number), track));
    }
}

void CLBMissionsClick(const TState& state, View& view, int line) {
    if (line < 0) {
        return;
    }
    const TMission& mission = state.Missions[MissionOnLine(line)];
    const auto show = [&view](const char* row, const std::string& text) {
        view.SetInfoValue(TInfoBox::MissionInfo, row, text);
    };
    show("Name", mission.Name);
    show("Races", std::to_string(mission.RaceCount));
    show("Award Cash", std::to_string(mission.AwardCash));
    show("Result type", MissionResultNames[mission.ResultType]);
    show("Score to open", std::to_string(mission.ScoreToOpen));
    show("Mission Class", std::to_string(mission.MissionClass));
    show("EventCode", std::to_string(mission.EventCode));
    show("Author", mission.Author);
    show("Contact", mission.Contact);
    show("Comment", kNoMissionComment);
}

void UpdateCarInfo(const TState& state, View& view, TItemRef picked) {
    const auto show = [&view](const char* row, const std::string& text) {
        view.SetInfoValue(TInfoBox::CarInfo, row, text);
    };
    if (picked.Addon) {
        const TCar& car = state.Cars[picked.Number];
        view.SetInfoCaption(TInfoBox::CarInfo, " " + car.Brand + " " + car.Model + " ");
        show("Folder", car.Folder);
        show("Score", std::to_string(car.Score));
        show("Menu Class", std::to_string(car.MenuClass));
        return;
    }
    const TDsDatabase& db = state.Database;
    const std::int64_t r = kStockCars.RecordRow(picked.Number);
    const auto car = [&](std::int32_t column) -> TDsValue {
        return ValueAt(db, kCarTable, column, r);
    };
    view.SetInfoCaption(TInfoBox::CarInfo, " " + car(kStockCarBrandColumn).Text + " " +
                                               car(kStockCarModelColumn).Text + " ");
    const std::int64_t folder = car(kStockCarFolderColumn).IntValue;
    show("Folder", ValueAt(db, kCarFolderTable, kCarFolderNameColumn, folder + 1).Text);
    show("Score", std::to_string(car(kStockCarScoreColumn).IntValue));
    show("Menu Class", std::to_string(car(kStockCarMenuClassColumn).IntValue));
}

void CBCarsChange(const TState& state, View& view, int line) {
    if (line < 0) {
        return;
    }
    const TItemRef car = ItemOnLine(state.CarList, line);
    UpdateCarInfo(state, view, car);
    const int menuLine = CarMenuLine(state, car);
    if (menuLine < 0) {
        return;
    }
    view.SelectLine(TListId::ListCars2, menuLine);
    // About ten lines of the car's group stay in sight above it.
    const int top = menuLine - 10;
    if (top >= 0) {
        view.SetTopLine(TListId::ListCars2, top);
    }
}

}  // namespace zr9
