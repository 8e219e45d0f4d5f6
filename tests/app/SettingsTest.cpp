#include "app/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/SelectionHandlers.h"
#include "app/SettingsText.h"
#include "app/Startup.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TempFolder.h"
#include "tools/gamegen/GameFolder.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::ErrorOf;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// What the file stands for: the keys of the selected entries and the checked option boxes.
struct TChoice {
    std::vector<std::string> Profiles;
    std::vector<std::string> Sceneries;
    std::vector<std::string> Missions;
    std::vector<std::string> Options;
};

struct TCatalogue {
    TState State;
    PlainView View;
};

// Two entries of each kind, listed as the scans list them: the six stock sceneries come first
// in the scenery list. Nothing is selected; the option boxes are as the window opens.
std::unique_ptr<TCatalogue> MakeCatalogue(const fs::path& gameFolder = {}) {
    auto catalogue = std::make_unique<TCatalogue>();
    TState& state = catalogue->State;
    PlainView& view = catalogue->View;
    state.GameFolder = MakeGameFolder(PathToUtf8(gameFolder));
    for (const char* name : {"Player1", "Player2"}) {
        state.Profiles[++state.ProfileCount].Name = name;
        view.AppendLine(TListId::CLBProfiles, name);
    }
    for (int i = 0; i < kStockSceneryLines; ++i) {
        view.AppendLine(TListId::CLBSceneries, "stock");
    }
    for (const char* folder : {"Highlands", "Fj\xE4ll"}) {
        state.Sceneries[++state.SceneryCount].Folder = folder;
        view.AppendLine(TListId::CLBSceneries, folder);
    }
    for (const char* file : {"Dune Run.MIS", "Glacier.mis"}) {
        state.Missions[++state.MissionCount].FileName = file;
        view.AppendLine(TListId::CLBMissions, file);
    }
    return catalogue;
}

// A kind of catalogue entry: its records, its key, its list and its part of a choice.
template <typename Record>
struct TKind {
    OneBased<Record> TState::*Records;
    std::int32_t TState::*Count;
    std::string Record::*Key;
    TListId List;
    int FirstLine;  // the list line of entry 1
    std::vector<std::string> TChoice::*Keys;
};
constexpr TKind<TProfile> kProfiles{
    &TState::Profiles, &TState::ProfileCount, &TProfile::Name, TListId::CLBProfiles, 0,
    &TChoice::Profiles};
constexpr TKind<TScenery> kSceneries{&TState::Sceneries, &TState::SceneryCount,
                                     &TScenery::Folder,  TListId::CLBSceneries,
                                     kStockSceneryLines, &TChoice::Sceneries};
constexpr TKind<TMission> kMissions{
    &TState::Missions, &TState::MissionCount, &TMission::FileName, TListId::CLBMissions, 0,
    &TChoice::Missions};

constexpr std::pair<TOptionBox, const char*> kOptionKeys[] = {
    {TOptionBox::R_SceneryBG, "SceneryBG"},
    {TOptionBox::R_WriteKM, "WriteKM"},
    {TOptionBox::r_Stats, "AdvancedStats"}};

bool Lists(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Selects the entries of the choice, flags and marks alike.
template <typename Record>
void Choose(TCatalogue& catalogue, const TChoice& choice, const TKind<Record>& kind) {
    auto& records = catalogue.State.*kind.Records;
    for (std::int32_t i = 1; i <= catalogue.State.*kind.Count; ++i) {
        const bool selected = Lists(choice.*kind.Keys, records[i].*kind.Key);
        records[i].Selected = selected ? kSelectedFlag : 0;
        catalogue.View.SetChecked(kind.List, kind.FirstLine + i - 1, selected);
    }
}

void Choose(TCatalogue& catalogue, const TChoice& choice) {
    Choose(catalogue, choice, kProfiles);
    Choose(catalogue, choice, kSceneries);
    Choose(catalogue, choice, kMissions);
    for (const auto& [box, key] : kOptionKeys) {
        catalogue.View.SetOptionChecked(box, Lists(choice.Options, key));
    }
}

// The keys of the selected entries; every flag is a selected flag or clear, and every check
// mark agrees with its entry's flag.
template <typename Record>
std::vector<std::string> SelectedKeys(const TCatalogue& catalogue, const TKind<Record>& kind,
                                      const std::string& what) {
    const auto& records = catalogue.State.*kind.Records;
    std::vector<std::string> keys;
    for (std::int32_t i = 1; i <= catalogue.State.*kind.Count; ++i) {
        const Record& record = records[i];
        EXPECT_TRUE(record.Selected == 0 || record.Selected == kSelectedFlag) << what;
        EXPECT_EQ(catalogue.View.IsChecked(kind.List, kind.FirstLine + i - 1), record.Selected != 0)
            << what << ": " << record.*kind.Key;
        if (record.Selected != 0) {
            keys.push_back(record.*kind.Key);
        }
    }
    return keys;
}

void ExpectChoice(const TCatalogue& catalogue, const TChoice& expected, const std::string& what) {
    EXPECT_EQ(SelectedKeys(catalogue, kProfiles, what), expected.Profiles) << what;
    EXPECT_EQ(SelectedKeys(catalogue, kSceneries, what), expected.Sceneries) << what;
    EXPECT_EQ(SelectedKeys(catalogue, kMissions, what), expected.Missions) << what;
    std::vector<std::string> options;
    for (const auto& [box, key] : kOptionKeys) {
        if (catalogue.View.IsOptionChecked(box)) {
            options.push_back(key);
        }
    }
    EXPECT_EQ(options, expected.Options) << what;
}

const TChoice kNothing{{}, {}, {}, {}};
const TChoice kEverything{{"Player1", "Player2"},
                          {"Highlands", "Fj\xE4ll"},
                          {"Dune Run.MIS", "Glacier.mis"},
                          {"SceneryBG", "WriteKM", "AdvancedStats"}};
// As the window opens: only "Scenery images in menu" checked.
const TChoice kInitial{{}, {}, {}, {"SceneryBG"}};

TEST(SettingsFile, IsWrittenLineForLineInCatalogueOrder) {
    struct Case {
        const char* what;
        TChoice choice;
        std::string bytes;
    };
    for (const Case& c : {
             Case{"one profile, one scenery, one box",
                  {{"Player1"}, {"Highlands"}, {}, {"SceneryBG"}},
                  "ZR9 Manager INI file\r\n\r\nProfiles:\r\nPlayer1\r\n\r\nSceneries:\r\n"
                  "Highlands\r\n\r\nMissions:\r\n\r\nRuntime:\r\nSceneryBG\r\n"},
             Case{"everything, chosen in another order",
                  {{"Player2", "Player1"},
                   {"Fj\xE4ll", "Highlands"},
                   {"Glacier.mis", "Dune Run.MIS"},
                   {"AdvancedStats", "WriteKM", "SceneryBG"}},
                  "ZR9 Manager INI file\r\n\r\nProfiles:\r\nPlayer1\r\nPlayer2\r\n\r\n"
                  "Sceneries:\r\nHighlands\r\nFj\xE4ll\r\n\r\nMissions:\r\nDune Run.MIS\r\n"
                  "Glacier.mis\r\n\r\nRuntime:\r\nSceneryBG\r\nWriteKM\r\nAdvancedStats\r\n"},
             Case{"nothing", kNothing,
                  "ZR9 Manager INI file\r\n\r\nProfiles:\r\n\r\nSceneries:\r\n\r\nMissions:\r\n"
                  "\r\nRuntime:\r\n"},
         }) {
        TempFolder game;
        const auto catalogue = MakeCatalogue(game.Path());
        Choose(*catalogue, c.choice);
        SaveSettings(catalogue->State, catalogue->View);
        EXPECT_EQ(ReadBytes(game / "ZR9Man.ini"), c.bytes) << c.what;
    }
}

TEST(SettingsFile, ReadBackGivesTheSameChoice) {
    const TChoice kSome{{"Player2"}, {"Fj\xE4ll"}, {"Dune Run.MIS"}, {"WriteKM"}};
    for (const TChoice& choice : {kEverything, kNothing, kSome}) {
        TempFolder game;
        const auto saved = MakeCatalogue(game.Path());
        Choose(*saved, choice);
        SaveSettings(saved->State, saved->View);

        const auto loaded = MakeCatalogue(game.Path());
        LoadSettings(loaded->State, loaded->View);

        ExpectChoice(*loaded, choice, ReadBytes(game / "ZR9Man.ini"));
        EXPECT_TRUE(loaded->View.Messages.empty());
    }
}

// Files already on players' disks were read this way; they must keep their meaning.
TEST(SettingsFile, IsReadAsTheToolHasAlwaysReadIt) {
    struct Case {
        const char* what;
        std::string text;
        TChoice expected;
    };
    for (const Case& c : {
             Case{"no Runtime section keeps the boxes",
                  "ZR9 Manager INI file\r\n\r\nProfiles:\r\nPlayer2\r\n",
                  {{"Player2"}, {}, {}, {"SceneryBG"}}},
             Case{"an empty Runtime section unchecks every box",
                  "ZR9 Manager INI file\r\n\r\nRuntime:\r\n", kNothing},
             Case{"a header right after a key is a key of the section before",
                  "ZR9 Manager INI file\r\n\r\nProfiles:\r\nPlayer1\r\nSceneries:\r\n"
                  "Highlands\r\nPlayer2\r\n\r\nMissions:\r\nGlacier.mis\r\n",
                  {{"Player1", "Player2"}, {}, {"Glacier.mis"}, {"SceneryBG"}}},
             Case{"the first two lines are skipped unread",
                  "Profiles:\r\nPlayer1\r\n\r\nSceneries:\r\nHighlands\r\n",
                  {{}, {"Highlands"}, {}, {"SceneryBG"}}},
             Case{"letter case and blanks count",
                  "ZR9 Manager INI file\r\n\r\nProfiles:\r\nplayer1\r\n Player2\r\nPlayer2 \r\n"
                  "\r\nsceneries:\r\nHighlands\r\n\r\nRuntime:\r\nwriteKM\r\n",
                  kNothing},
             Case{"a file ending inside a section is read to its end",
                  "ZR9 Manager INI file\r\n\r\nMissions:\r\nDune Run.MIS\r\nGlacier.mis",
                  {{}, {}, {"Dune Run.MIS", "Glacier.mis"}, {"SceneryBG"}}},
             Case{"unknown keys and lines between sections are passed over",
                  "ZR9 Manager INI file\r\n\r\nRuntime:\r\nWriteKM\r\nGhost\r\n\r\nleft over\r\n"
                  "Missions:\r\nOld.MIS\r\nDune Run.MIS\r\n\r\nProfiles:\r\nHighlands\r\n"
                  "Player1\r\n",
                  {{"Player1"}, {}, {"Dune Run.MIS"}, {"WriteKM"}}},
             Case{"lines may end with LF alone",
                  "ZR9 Manager INI file\n\nSceneries:\nFj\xE4ll\n\nRuntime:\nAdvancedStats\n",
                  {{}, {"Fj\xE4ll"}, {}, {"AdvancedStats"}}},
             Case{"an empty file", "", kInitial},
         }) {
        const auto catalogue = MakeCatalogue();
        ApplySettings(c.text, "ZR9Man.ini", catalogue->State, catalogue->View);
        ExpectChoice(*catalogue, c.expected, c.what);
    }
}

TEST(SettingsFile, WithoutTheFileNothingChanges) {
    TempFolder game;
    const auto catalogue = MakeCatalogue(game.Path());
    const TChoice before{{"Player2"}, {}, {"Glacier.mis"}, {"WriteKM"}};
    Choose(*catalogue, before);

    LoadSettings(catalogue->State, catalogue->View);

    ExpectChoice(*catalogue, before, "no file");
    EXPECT_TRUE(catalogue->View.Messages.empty());
}

TEST(SettingsFile, AFailedSaveNamesTheFileAndLeavesNothingBehind) {
    TempFolder game;
    fs::create_directory(game / "ZR9Man.ini");  // in the way of the new file
    const auto catalogue = MakeCatalogue(game.Path());

    const Error error = ErrorOf([&] { SaveSettings(catalogue->State, catalogue->View); });

    EXPECT_EQ(error.File(), PathToUtf8(game / "ZR9Man.ini"));
    EXPECT_EQ(std::distance(fs::directory_iterator(game.Path()), fs::directory_iterator()), 1);
}

TEST(SettingsFile, TheStartupAppliesItToTheScannedCatalogue) {
    TempFolder game;
    const gamegen::TGameFolderOptions options = gamegen::DemoPreset();
    gamegen::GenerateGameFolder(game.Path(), options);
    const gamegen::TGameFolderContent content = gamegen::MakeGameFolderContent(options);
    const TChoice choice{{content.Profiles[1].Name},
                         {content.Sceneries[2].Folder},
                         {content.Missions[0].Record.FileName},
                         {"WriteKM"}};
    WriteBytes(game / "ZR9Man.ini", "ZR9 Manager INI file\r\n\r\nProfiles:\r\n" +
                                        choice.Profiles[0] + "\r\n\r\nSceneries:\r\n" +
                                        choice.Sceneries[0] + "\r\n\r\nMissions:\r\n" +
                                        choice.Missions[0] + "\r\n\r\nRuntime:\r\nWriteKM\r\n");
    const auto catalogue = std::make_unique<TCatalogue>();

    ASSERT_TRUE(RunStartup(catalogue->State, catalogue->View, game.Path()));

    ExpectChoice(*catalogue, choice, "after the start-up");
    EXPECT_TRUE(catalogue->View.Messages.empty());
}

}  // namespace
}  // namespace zr9
