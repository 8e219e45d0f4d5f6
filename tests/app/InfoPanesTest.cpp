#include "app/InfoPanes.h"

#include <gtest/gtest.h>

#include "app/Startup.h"
#include "ds/DatabaseLayout.h"
#include "state/ListLines.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/ListTexts.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

using test::Texts;

using test::DatabaseFixture;
using test::ErrorOf;

constexpr std::int32_t kTracks = kStockTrackRows;

// Track table rows 1 to 184 in scenery 2, but for the rows given.
std::vector<std::int32_t> TrackSceneries(std::initializer_list<std::pair<int, int>> rowScenery) {
    std::vector<std::int32_t> sceneries(kTracks, 2);
    for (const auto& [row, scenery] : rowScenery) {
        sceneries[static_cast<std::size_t>(row - 1)] = scenery;
    }
    return sceneries;
}

// A column of the track table: every row `fill`, rows 2 and 5 as given.
std::vector<std::int32_t> TrackColumn(std::int32_t fill, std::int32_t row2, std::int32_t row5) {
    std::vector<std::int32_t> values(kTracks, fill);
    values[1] = row2;
    values[4] = row5;
    return values;
}

// An add-on track with a few details that every case shows the same.
TSceneryTrack Track(std::uint8_t id, const std::string& name, std::uint8_t type,
                    std::uint8_t sections = 8) {
    TSceneryTrack track;
    track.TrackID = id;
    track.Name = name;
    track.Checkpoint = 5;
    track.Length = 3100;
    track.TrackType = type;
    track.Sections = sections;
    return track;
}

// A stock database in which scenery 1 ("Coral Bay", engine "coralbay") has the tracks in rows
// 2, 5 and 184, and its free ride is the track in row 5; stock car 1 is a "Vela Strada" in
// folder "strada".
struct TInfoFixture {
    TInfoFixture() {
        DatabaseFixture db;
        db.Texts(kTextTable, kTextColumn, {"", "North Loop", "Last Track", "Coral Bay"})
            .Integers(kTrackTable, kTrackSceneryColumn, TrackSceneries({{2, 1}, {5, 1}, {184, 1}}))
            .Integers(kTrackTable, kTrackNumberColumn, TrackColumn(0, 11, 12))
            .Integers(kTrackTable, kTrackCheckpointColumn, TrackColumn(0, 4, 9))
            .Integers(kTrackTable, kTrackLengthColumn, TrackColumn(0, 2500, 900))
            .Integers(kTrackTable, kTrackDirectionColumn, TrackColumn(0, 1, 3))
            .Integers(kTrackTable, kTrackWaypointColumn, TrackColumn(0, 0, 1))
            .Integers(kTrackTable, kTrackTypeColumn, TrackColumn(1, 2, 4))
            .Integers(kTrackTable, kTrackSectionsColumn, TrackColumn(0, 17, 3));
        std::vector<std::string> names(kTracks, "[2]");
        names[1] = "[1]";
        names[4] = "Hill Climb (R)";  // spaces, and no reference
        db.Texts(kTrackTable, kTrackNameColumn, names);
        std::vector<std::string> images(kTracks, "_tm0000");
        images[1] = "_tm0101";
        db.Texts(kTrackTable, kTrackObjectColumn, images);
        db.Texts(kSceneryTable, kSceneryEngineColumn, {"", "coralbay", "", "", "", "", ""})
            .Texts(kSceneryTable, kSceneryNameColumn, {"", "[3]", "", "", "", "", ""})
            .Integers(kSceneryTable, kSceneryFreeRideColumn, {0, 4, 0, 0, 0, 0, 0});
        db.Integers(kCarTable, kStockCarFolderColumn, {0, 1})
            .Texts(kCarTable, kStockCarModelColumn, {"", "Strada"})
            .Integers(kCarTable, kStockCarScoreColumn, {0, 310})
            .Integers(kCarTable, kStockCarMenuClassColumn, {0, 3})
            .Texts(kCarTable, kStockCarBrandColumn, {"", "Vela"})
            .Texts(kCarFolderTable, kCarFolderNameColumn, {"", "strada"});
        State.Database = db.Database();
    }

    // Add-on scenery n with the tracks given.
    TScenery& AddScenery(const std::string& folder, std::vector<TSceneryTrack> tracks) {
        TScenery& scenery = State.Sceneries[++State.SceneryCount];
        scenery.Folder = folder;
        scenery.Name = folder + " Valley";
        scenery.EngineName = "eng_" + folder;
        scenery.Author = "Mara";
        scenery.Converter = "Tom";
        scenery.Contact = "mara@example.org";
        scenery.Comment = "Wet roads";
        scenery.TrackCount = static_cast<std::int32_t>(tracks.size());
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            scenery.Tracks[static_cast<std::int64_t>(t) + 1] = tracks[t];
        }
        scenery.FreeRideTrack = 1;
        return scenery;
    }

    void PickScenery(int line) {
        SceneryLine = line;
        CLBSceneriesClick(State, View, line);
    }
    void PickTrack(int line) { LBTracksClick(State, View, SceneryLine, line); }

    std::string Info(TInfoBox box, const std::string& row) { return View.InfoValues[box][row]; }

    TState State;
    PlainView View;
    int SceneryLine = -1;  // the scenery picked last
};

TEST(InfoPanes, StockSceneryListsItsTracksInRowOrderAndShowsTheFirst) {
    TInfoFixture f;
    f.PickScenery(0);

    EXPECT_EQ(Texts(f.View, TListId::LBTracks),
              (std::vector<std::string>{"1. North Loop" + ItemPad + "2",
                                        "2. Hill Climb (R)" + ItemPad + "5",
                                        "3. Last Track" + ItemPad + "184"}));
    EXPECT_EQ(f.View.InfoCaptions[TInfoBox::SceneryInfo], "  Coral Bay  ");
    EXPECT_EQ(f.View.InfoValues[TInfoBox::SceneryInfo],
              (std::map<std::string, std::string>{{"Engine Name", "coralbay"},
                                                  {"Free-ride track", "Hill Climb (R)"},
                                                  {"Author", "Halvorn"},
                                                  {"Converter", "-"},
                                                  {"Contact", "www.zyrax9.example"},
                                                  {"Comment", "Stock ZR9 scenery"}}));
    EXPECT_EQ(f.View.SelectedLine(TListId::LBTracks), 0);
    EXPECT_EQ(f.View.InfoCaptions[TInfoBox::TrackInfo], "  North Loop  ");
    EXPECT_EQ(f.View.InfoValues[TInfoBox::TrackInfo],
              (std::map<std::string, std::string>{{"Track ID", "11"},
                                                  {"Checkpoint", "4"},
                                                  {"Length", "2500 m"},
                                                  {"Direction", "ClockWise"},
                                                  {"Waypoint", "0"},
                                                  {"Menu Image", "_tm0101"},
                                                  {"Type", "Series"},
                                                  {"Sections", "17"}}));
}

TEST(InfoPanes, AStockTrackWhoseNameHasSpacesIsFoundByItsHiddenRow) {
    TInfoFixture f;
    f.PickScenery(0);
    f.PickTrack(1);

    EXPECT_EQ(f.View.InfoCaptions[TInfoBox::TrackInfo], "  Hill Climb (R)  ");
    EXPECT_EQ(f.Info(TInfoBox::TrackInfo, "Track ID"), "12");
    EXPECT_EQ(f.Info(TInfoBox::TrackInfo, "Length"), "900 m");
    EXPECT_EQ(f.Info(TInfoBox::TrackInfo, "Direction"), "3");
    EXPECT_EQ(f.Info(TInfoBox::TrackInfo, "Type"), "Off-Road");
}

TEST(InfoPanes, AddonTrackDetailsAndMenuImageNames) {
    struct TCase {
        std::uint8_t TrackID;
        std::uint8_t Waypoint;
        std::uint8_t Direction;
        const char* MenuImage;
        const char* DirectionText;
    };
    for (const TCase& c :
         {TCase{7, 0, 2, "Alps07.tga", "CounterClockWise"},
          TCase{7, 1, 1, "AlpsWP07.tga", "ClockWise"}, TCase{123, 0, 0, "Alps**.tga", "0"}}) {
        SCOPED_TRACE(c.MenuImage);
        TInfoFixture f;
        TSceneryTrack track = Track(c.TrackID, "Glacier Run", 3);
        track.Direction = c.Direction;
        track.Waypoint = c.Waypoint;
        f.AddScenery("Alps", {track});
        f.PickScenery(6);

        EXPECT_EQ(Texts(f.View, TListId::LBTracks), std::vector<std::string>{"1. Glacier Run"});
        EXPECT_EQ(f.View.InfoCaptions[TInfoBox::SceneryInfo], "  Alps Valley  ");
        EXPECT_EQ(f.View.InfoValues[TInfoBox::SceneryInfo],
                  (std::map<std::string, std::string>{{"Engine Name", "eng_Alps"},
                                                      {"Free-ride track", "Glacier Run"},
                                                      {"Author", "Mara"},
                                                      {"Converter", "Tom"},
                                                      {"Contact", "mara@example.org"},
                                                      {"Comment", "Wet roads"}}));
        EXPECT_EQ(f.View.InfoCaptions[TInfoBox::TrackInfo], "  Glacier Run  ");
        EXPECT_EQ(f.View.InfoValues[TInfoBox::TrackInfo],
                  (std::map<std::string, std::string>{{"Track ID", std::to_string(c.TrackID)},
                                                      {"Checkpoint", "5"},
                                                      {"Length", "3100 m"},
                                                      {"Direction", c.DirectionText},
                                                      {"Waypoint", std::to_string(c.Waypoint)},
                                                      {"Menu Image", c.MenuImage},
                                                      {"Type", "Rally"},
                                                      {"Sections", "8"}}));
    }
}

TEST(InfoPanes, ASceneryWithoutTracksLeavesTheTrackInfoAsItWas) {
    TInfoFixture f;
    f.AddScenery("Empty", {});
    f.PickScenery(0);
    f.PickScenery(6);

    EXPECT_TRUE(f.View.Lines(TListId::LBTracks).empty());
    EXPECT_EQ(f.View.InfoCaptions[TInfoBox::SceneryInfo], "  Empty Valley  ");
    EXPECT_EQ(f.View.InfoCaptions[TInfoBox::TrackInfo], "  North Loop  ");
    EXPECT_EQ(f.Info(TInfoBox::TrackInfo, "Track ID"), "11");
}

TEST(InfoPanes, AValueOutsideAFixedTableStopsTheHandlerWhereItStands) {
    {
        SCOPED_TRACE("a track type outside 1 to 4");
        TInfoFixture f;
        f.AddScenery("Alps", {Track(1, "A", 1, 2), Track(2, "B", 5, 9)});
        f.PickScenery(6);
        EXPECT_EQ(ErrorOf([&] { f.PickTrack(1); }).Text(), "Range check error");
        EXPECT_EQ(f.Info(TInfoBox::TrackInfo, "Menu Image"), "Alps02.tga");  // set before
        EXPECT_EQ(f.Info(TInfoBox::TrackInfo, "Type"), "All");               // as it was
        EXPECT_EQ(f.Info(TInfoBox::TrackInfo, "Sections"), "2");
    }
    for (const std::int32_t freeRide : {0, 65}) {
        SCOPED_TRACE("free-ride track " + std::to_string(freeRide));
        TInfoFixture f;
        f.AddScenery("Alps", {Track(1, "A", 1)}).FreeRideTrack = freeRide;
        EXPECT_EQ(ErrorOf([&] { f.PickScenery(6); }).Text(), "Range check error");
        EXPECT_EQ(f.Info(TInfoBox::SceneryInfo, "Engine Name"), "eng_Alps");
        EXPECT_EQ(f.Info(TInfoBox::SceneryInfo, "Author"), "");
    }
    {
        SCOPED_TRACE("a stock free ride beyond the track table");
        TInfoFixture f;
        SetValueAt(f.State.Database, kSceneryTable, kSceneryFreeRideColumn, 2,
                   {kKindInteger, 100000, 0.0f, ""});
        EXPECT_EQ(ErrorOf([&] { f.PickScenery(0); }).Text(), "Range check error");
    }
}

TEST(InfoPanes, MissionInfoShowsTheRecordAndNamesItsResultType) {
    TInfoFixture f;
    TMission& mission = f.State.Missions[2];
    mission.FileName = "Dune.MIS";
    mission.EventCode = 7;
    mission.ScoreToOpen = 1200;
    mission.RaceCount = 3;
    mission.Name = "Desert Cup";
    mission.ResultType = 3;
    mission.MissionClass = 4;
    mission.AwardCash = 50000;
    mission.Author = "Ida";
    mission.Contact = "ida@example.org";
    f.State.MissionCount = 2;

    CLBMissionsClick(f.State, f.View, 1);

    EXPECT_EQ(f.View.InfoValues[TInfoBox::MissionInfo],
              (std::map<std::string, std::string>{{"Name", "Desert Cup"},
                                                  {"Races", "3"},
                                                  {"Award Cash", "50000"},
                                                  {"Result type", "x Multi Speedbucks"},
                                                  {"Score to open", "1200"},
                                                  {"Mission Class", "4"},
                                                  {"EventCode", "7"},
                                                  {"Author", "Ida"},
                                                  {"Contact", "ida@example.org"},
                                                  {"Comment", "-"}}));

    for (const std::uint8_t resultType : {0, 4}) {
        mission.ResultType = resultType;
        mission.ScoreToOpen = 1;
        EXPECT_EQ(ErrorOf([&] { CLBMissionsClick(f.State, f.View, 1); }).Text(),
                  "Range check error");
        EXPECT_EQ(f.Info(TInfoBox::MissionInfo, "Score to open"), "1200");
    }
}

TEST(InfoPanes, PickingACarShowsItAndSelectsItsMenuLineOfTheSameKind) {
    TInfoFixture f;
    TCar& car = f.State.Cars[1];
    car.Folder = "mx5";
    car.Brand = "Kiro";
    car.Model = "Sprint";
    car.Score = 420;
    car.MenuClass = 2;
    f.State.CarCount = 1;
    // "` Kiro Sprint" sorts first.
    f.State.CarList = {{true, 1}, {false, 1}};
    // The menu: the add-on car deep in a long group, a stock car of the same number above it.
    f.State.CarMenu = {std::nullopt, TItemRef{false, 1}};
    f.State.CarMenu.insert(f.State.CarMenu.end(), 14, TItemRef{false, 9});
    f.State.CarMenu.push_back(TItemRef{true, 1});
    for (std::size_t line = 0; line < f.State.CarMenu.size(); ++line) {
        f.View.AppendLine(TListId::ListCars2, "a line of the menu");
    }

    CBCarsChange(f.State, f.View, 0);
    EXPECT_EQ(f.View.InfoCaptions[TInfoBox::CarInfo], " Kiro Sprint ");
    EXPECT_EQ(f.View.InfoValues[TInfoBox::CarInfo],
              (std::map<std::string, std::string>{
                  {"Folder", "mx5"}, {"Score", "420"}, {"Menu Class", "2"}}));
    EXPECT_EQ(f.View.SelectedLine(TListId::ListCars2), 16);
    EXPECT_EQ(f.View.TopLine[TListId::ListCars2], 6);

    CBCarsChange(f.State, f.View, 1);
    EXPECT_EQ(f.View.InfoCaptions[TInfoBox::CarInfo], " Vela Strada ");
    EXPECT_EQ(f.View.InfoValues[TInfoBox::CarInfo],
              (std::map<std::string, std::string>{
                  {"Folder", "strada"}, {"Score", "310"}, {"Menu Class", "3"}}));
    EXPECT_EQ(f.View.SelectedLine(TListId::ListCars2), 1);
    EXPECT_EQ(f.View.TopLine[TListId::ListCars2], 6);  // too near the top to scroll
}

TEST(InfoPanes, ACarMissingFromTheMenuLeavesItsSelection) {
    TInfoFixture f;
    f.State.CarList = {{false, 1}};
    f.State.CarMenu = {std::nullopt, TItemRef{true, 1}};

    CBCarsChange(f.State, f.View, 0);

    EXPECT_EQ(f.View.SelectedLine(TListId::ListCars2), -1);
    EXPECT_FALSE(f.View.TopLine.contains(TListId::ListCars2));
}

TEST(InfoPanes, NothingSelectedDoesNothing) {
    TInfoFixture f;
    CLBSceneriesClick(f.State, f.View, -1);
    LBTracksClick(f.State, f.View, -1, 0);
    LBTracksClick(f.State, f.View, 0, -1);
    CLBMissionsClick(f.State, f.View, -1);
    CBCarsChange(f.State, f.View, -1);
    EXPECT_TRUE(f.View.InfoValues.empty());
    EXPECT_TRUE(f.View.InfoCaptions.empty());
}

// Every line of every list of a generated game folder can be picked.
TEST(InfoPanes, EveryPickOnAGeneratedFolderShowsItsItem) {
    test::TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    TState state;
    PlainView view;
    ASSERT_TRUE(RunStartup(state, view, game.Path()));

    const auto lines = [&view](TListId list) { return static_cast<int>(view.Lines(list).size()); };
    for (int line = 0; line < lines(TListId::CLBSceneries); ++line) {
        CLBSceneriesClick(state, view, line);
        ASSERT_GT(lines(TListId::LBTracks), 0);
        for (int track = 0; track < lines(TListId::LBTracks); ++track) {
            LBTracksClick(state, view, line, track);
        }
        if (line >= 6) {
            const TScenery& scenery = state.Sceneries[line - 5];
            EXPECT_EQ(view.InfoCaptions[TInfoBox::SceneryInfo], "  " + scenery.Name + "  ");
            EXPECT_EQ(
                view.InfoValues[TInfoBox::TrackInfo]["Menu Image"].substr(0, scenery.Folder.size()),
                scenery.Folder);
        }
    }
    for (int line = 0; line < lines(TListId::CLBMissions); ++line) {
        CLBMissionsClick(state, view, line);
        EXPECT_EQ(view.InfoValues[TInfoBox::MissionInfo]["Name"], state.Missions[line + 1].Name);
    }
    for (int line = 0; line < lines(TListId::CBCars); ++line) {
        CBCarsChange(state, view, line);
        const std::string& picked =
            view.Lines(TListId::CBCars).at(static_cast<std::size_t>(line)).Text;
        // at(): a pick that selects no menu line fails the test instead of crashing it.
        const std::string& menuLine =
            view.Lines(TListId::ListCars2)
                .at(static_cast<std::size_t>(view.SelectedLine(TListId::ListCars2)))
                .Text;
        EXPECT_EQ(menuLine.substr(0, menuLine.rfind(' ')), picked);
    }
}

}  // namespace
}  // namespace zr9
