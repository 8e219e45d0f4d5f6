#include "addons/MissionScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "common/Error.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/GeneratedFiles.h"
#include "tests/support/ScansOnView.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::DatabaseFixture;
using test::MissionFileBytes;
using test::TempFolder;
using test::WriteBytes;

TMission NamedMission(const std::string& name, std::uint8_t raceCount = 0) {
    TMission mission;
    mission.Name = name;
    mission.ResultType = 1;
    mission.RaceCount = raceCount;
    mission.Author = "Ann";
    return mission;
}

// Rows 1 to 75 of table 19 with the names "[r]" (text r of table 1, "Stock r") in column 7
// and the mission classes in column 15: rows 2 to 5 hold 5, 5, 7, 5, the later rows 7. Rows
// 1 and 75 lie outside the stock missions.
TDsDatabase StockDatabase() {
    std::vector<std::string> texts;
    std::vector<std::string> names;
    std::vector<std::int32_t> classes = {5, 5, 5, 7, 5};
    for (int r = 1; r <= 76; ++r) {
        texts.push_back("Stock " + std::to_string(r - 1));
    }
    for (int r = 1; r <= 75; ++r) {
        names.push_back("[" + std::to_string(r) + "]");
    }
    classes.resize(74, 7);
    classes.push_back(5);
    DatabaseFixture db;
    db.Texts(1, 3, texts).Texts(19, 7, names).Integers(19, 15, classes);
    return db.Database();
}

class MissionScanTest : public ::testing::Test {
  protected:
    MissionScanTest() {
        state.GameFolder = MakeGameFolder(PathToUtf8(game.Path()));
        state.Database = StockDatabase();
    }

    // The game finds "AddOns\Missions" whatever the letter case on disk.
    fs::path Missions() const { return game / "addons" / "MISSIONS"; }

    void WriteMission(const std::string& fileName, const TMission& mission,
                      std::uint8_t version = 2) {
        WriteBytes(Missions() / fileName, MissionFileBytes(mission, version));
    }

    // Those of `names` in the order ListFolder gives the mission folder.
    std::vector<std::string> InListingOrder(const std::vector<std::string>& names) const {
        std::vector<std::string> ordered;
        for (const TFolderEntry& entry : ListFolder(Missions())) {
            if (std::find(names.begin(), names.end(), entry.Name) != names.end()) {
                ordered.push_back(entry.Name);
            }
        }
        return ordered;
    }

    std::vector<std::pair<std::string, TTreeNode>> Tree() const {
        std::vector<std::pair<std::string, TTreeNode>> nodes;
        for (const TPlainTreeNode& node : view.TreeNodes) {
            nodes.emplace_back(node.Text, node.Parent);
        }
        return nodes;
    }

    TempFolder game;
    TState state;
    PlainView view;
};

TEST_F(MissionScanTest, MissionFilesAreFilesNamedLongerThanTheirMisExtension) {
    const std::map<std::string, std::string> missions = {
        {"Race.mis", "Rally"}, {"b.MIS", "Bee"}, {"x.mIs", "Mixed"}};
    for (const auto& [fileName, name] : missions) {
        WriteMission(fileName, NamedMission(name, 1));
    }
    WriteMission(".MIS", NamedMission("too short"));
    WriteMission("a.MI", NamedMission("not a mission"));
    WriteMission("notes.txt", NamedMission("not a mission"));
    WriteMission("Race.mis.bak", NamedMission("not a mission"));
    fs::create_directories(Missions() / "old.MIS");
    const std::vector<std::string> listed = InListingOrder({"Race.mis", "b.MIS", "x.mIs"});

    test::ScanMissionsShown(state, view);

    ASSERT_EQ(state.MissionCount, 3);
    std::vector<std::string> items;
    for (int n = 1; n <= 3; ++n) {
        const std::string& fileName = listed[static_cast<std::size_t>(n - 1)];
        TMission expected = NamedMission(missions.at(fileName), 1);
        expected.FileName = fileName;
        EXPECT_EQ(state.Missions[n], expected);
        const TPlainLine& line = view.Lines(TListId::CLBMissions)[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(line, (TPlainLine{fileName + " " + expected.Name, false, false, true}));
        items.push_back(std::to_string(n) + "/3 (" + fileName + ")");
    }
    EXPECT_EQ(view.ScanItemsShown, items);
    EXPECT_FALSE(view.ScanItemVisible);
    EXPECT_TRUE(view.Messages.empty());
}

// The mission files, made in the order given in a game folder of their own, as the scan numbers
// them.
std::vector<std::string> NumberedAfterMaking(const std::vector<std::string>& fileNames) {
    TempFolder game;
    TState state;
    state.GameFolder = MakeGameFolder(PathToUtf8(game.Path()));
    state.Database = StockDatabase();
    for (const std::string& fileName : fileNames) {
        WriteBytes(game / ("AddOns/Missions/" + fileName),
                   MissionFileBytes(NamedMission(fileName, 1), 2));
    }
    PlainView view;
    test::ScanMissionsShown(state, view);
    std::vector<std::string> numbered;
    for (int n = 1; n <= state.MissionCount; ++n) {
        numbered.push_back(Cp1252ToUtf8(state.Missions[n].FileName));
    }
    return numbered;
}

// Windows lists a folder sorted by name, and the game numbers the missions in that order: the
// same folder numbers them alike on every system, whatever order its files were made in.
TEST(MissionScanOrder, MissionsAreNumberedAsWindowsListsThemWhateverOrderTheFilesWereMadeIn) {
    // As Windows lists them.
    const std::vector<std::string> inWindowsOrder{"10.MIS",
                                                  "9.MIS",
                                                  "Alpha.MIS",
                                                  "beta.MIS",
                                                  "Gravel_Sprint.MIS",
                                                  "Gro\u00DFe Cup.Mis",
                                                  "Rookie Series.mis",
                                                  "Twilight_Duel.MIS",
                                                  "zeta.MIS",
                                                  "Zulu.MIS",
                                                  "_under.MIS",
                                                  "\u00E4rger.MIS"};
    std::vector<std::string> reversed = inWindowsOrder;
    std::reverse(reversed.begin(), reversed.end());
    std::vector<std::string> rotated = inWindowsOrder;
    std::rotate(rotated.begin(), rotated.begin() + 5, rotated.end());

    EXPECT_EQ(NumberedAfterMaking(reversed), inWindowsOrder);
    EXPECT_EQ(NumberedAfterMaking(rotated), inWindowsOrder);
}

TEST_F(MissionScanTest, FileWithoutSignatureIsListedByItsNameAlone) {
    WriteBytes(Missions() / "Odd.MIS", "MZ\x90 not a mission");

    test::ScanMissionsShown(state, view);

    ASSERT_EQ(state.MissionCount, 1);
    EXPECT_EQ(view.Lines(TListId::CLBMissions),
              (std::vector<TPlainLine>{{"Odd.MIS ", false, false, true}}));
}

TEST_F(MissionScanTest, StockMissionsFormOneTopLevelNodePerClass) {
    test::ScanMissionsShown(state, view);

    std::vector<std::pair<std::string, TTreeNode>> expected = {
        {"Stock 2", kNoTreeNode}, {"Stock 3", 1}, {"Stock 4", kNoTreeNode}, {"Stock 5", 1}};
    for (int r = 6; r <= 74; ++r) {
        expected.emplace_back("Stock " + std::to_string(r), 3);
    }
    EXPECT_EQ(Tree(), expected);
}

TEST_F(MissionScanTest, MissingFolderIsAWarningAndTheStockTreeIsStillBuilt) {
    fs::create_directories(game / "AddOns" / "Sceneries");

    test::ScanMissionsShown(state, view);

    EXPECT_EQ(view.Messages,
              (std::vector<TPlainMessage>{{"\"AddOns\\Missions\\\" not found", "Warning"}}));
    EXPECT_EQ(state.MissionCount, 0);
    EXPECT_TRUE(view.Lines(TListId::CLBMissions).empty());
    EXPECT_EQ(view.TreeNodes.size(), 73u);
}

TEST_F(MissionScanTest, CutMissionFileStopsTheScanNamingTheFile) {
    const std::string whole = MissionFileBytes(NamedMission("Cup", 2), 2);
    WriteBytes(Missions() / "Cup.MIS", whole.substr(0, whole.size() - 1));
    const Error error = test::ErrorOf([&] { test::ScanMissionsShown(state, view); });
    EXPECT_EQ(error.Text(), "Read beyond end of file");
    EXPECT_EQ(error.File(), PathToUtf8(Missions() / "Cup.MIS"));
}

TEST_F(MissionScanTest, MoreThan128MissionFilesIsARangeCheckError) {
    for (int n = 1; n <= 129; ++n) {
        WriteBytes(Missions() / ("M" + std::to_string(n) + ".MIS"), "");
    }
    const Error error = test::ErrorOf([&] { test::ScanMissionsShown(state, view); });
    EXPECT_EQ(error.Text(), "Range check error");
}

}  // namespace
}  // namespace zr9
