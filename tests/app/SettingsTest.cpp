/*
 * Checks how the player's choice is written to and read from ZR9Man.ini, as bytes, as a round trip
 * and through a whole start-up. A `TChoice` lists the expected keys; `Choose` turns it into flags
 * in a catalogue, and `ExpectChoice` turns the flags back into keys for comparison. Profiles,
 * sceneries and missions share this code through `TKind`, which tells the templates where each
 * kind keeps its records, count and key. Tests of saving use a temporary folder, while the reading
 * cases pass text straight to `ApplySettings`.
 */
#include "app/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/SettingsText.h"
#include "app/Startup.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "state/ListLines.h"
#include "tests/support/ErrorOf.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"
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
    // Order has no effect when a choice is applied, but it matters when one is expected: the keys
    // must then stand in catalogue order, and the options in the order of `kOptionKeys`.
    std::vector<std::string> Profiles;
    std::vector<std::string> Sceneries;
    std::vector<std::string> Missions;
    std::vector<std::string> Options;
};

// Two entries of each kind. Nothing is selected; the options are as the window opens.
std::unique_ptr<TState> MakeCatalogue(const fs::path& gameFolder = {}) {
    auto state = std::make_unique<TState>();
    // Tests that neither load nor save a file leave `gameFolder` at its default.
    state->GameFolder = MakeGameFolder(PathToUtf8(gameFolder));
    for (const char* name : {"Player1", "Player2"}) {
        // The count is raised before it is used as the index, so the first record is number 1 and
        // the count is also the last valid index.
        state->Profiles[++state->ProfileCount].Name = name;
    }
    // `\xE4` is one byte above the ASCII range, as Windows-1252 stores it, so the tests notice if
    // keys are re-encoded on the way. The escape ends at the `l` because that is no hex digit; a
    // following a to f would be taken into it.
    for (const char* folder : {"Highlands", "Fj\xE4ll"}) {
        state->Sceneries[++state->SceneryCount].Folder = folder;
    }
    // The extensions differ in letter case on purpose of the comparison: a file name must come
    // back exactly as the catalogue spells it.
    for (const char* file : {"Dune Run.MIS", "Glacier.mis"}) {
        state->Missions[++state->MissionCount].FileName = file;
    }
    return state;
}

// A kind of catalogue entry: its records, its key, its list and its part of a choice.
template <typename Record>
struct TKind {
    // The fields are member pointers, so one template can reach the records of any `TState` and
    // the keys of any `TChoice`.
    OneBased<Record> TState::*Records;
    std::int32_t TState::*Count;
    std::string Record::*Key;
    TListId List;
    // Turns a record number, counted from 1, into its line in `List`. Only the checks against a
    // view need it.
    int (*LineOf)(int n);
    std::vector<std::string> TChoice::*Keys;
};
// Adapts `SceneryLine` to the signature of `LineOf`. The `true` asks for an add-on scenery, since
// the catalogue holds no stock ones.
int AddonSceneryLine(int n) {
    return SceneryLine({true, n});
}
constexpr TKind<TProfile> kProfiles{&TState::Profiles, &TState::ProfileCount,
                                    &TProfile::Name,   TListId::CLBProfiles,
                                    ProfileLine,       &TChoice::Profiles};
constexpr TKind<TScenery> kSceneries{&TState::Sceneries, &TState::SceneryCount,
                                     &TScenery::Folder,  TListId::CLBSceneries,
                                     AddonSceneryLine,   &TChoice::Sceneries};
constexpr TKind<TMission> kMissions{&TState::Missions,   &TState::MissionCount,
                                    &TMission::FileName, TListId::CLBMissions,
                                    MissionLine,         &TChoice::Missions};

// The options that appear in the file, in the order they are written. `BuyAllCarsTracks` has no
// key here, so `ExpectChoice` does not look at it; `ExpectChoiceShown` does.
constexpr std::pair<bool TOptions::*, const char*> kOptionKeys[] = {
    {&TOptions::SceneryBG, "SceneryBG"},
    {&TOptions::WriteKM, "WriteKM"},
    {&TOptions::AdvancedStats, "AdvancedStats"}};

// Compares whole strings byte for byte, so letter case and blanks count.
bool Lists(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Selects the entries of the choice.
template <typename Record>
void Choose(TState& state, const TChoice& choice, const TKind<Record>& kind) {
    auto& records = state.*kind.Records;
    for (std::int32_t i = 1; i <= state.*kind.Count; ++i) {
        // Writes the flag either way, so entries outside the choice are cleared and nothing of an
        // earlier choice remains.
        records[i].Selected = Lists(choice.*kind.Keys, records[i].*kind.Key) ? kSelectedFlag : 0;
    }
}

// Applies a whole choice. The three-argument calls go to the template above, so this does not call
// itself.
void Choose(TState& state, const TChoice& choice) {
    Choose(state, choice, kProfiles);
    Choose(state, choice, kSceneries);
    Choose(state, choice, kMissions);
    for (const auto& [option, key] : kOptionKeys) {
        state.Options.*option = Lists(choice.Options, key);
    }
}

// The keys of the selected entries; every flag is a selected flag or clear.
template <typename Record>
std::vector<std::string> SelectedKeys(const TState& state, const TKind<Record>& kind,
                                      const std::string& what) {
    // Walks the records in number order, so the result is in catalogue order however the choice
    // was made.
    const auto& records = state.*kind.Records;
    std::vector<std::string> keys;
    for (std::int32_t i = 1; i <= state.*kind.Count; ++i) {
        const Record& record = records[i];
        // A separate check, because the test for non-zero below would accept a wrong flag value as
        // selected.
        EXPECT_TRUE(record.Selected == 0 || record.Selected == kSelectedFlag) << what;
        if (record.Selected != 0) {
            keys.push_back(record.*kind.Key);
        }
    }
    return keys;
}

// EXPECT is used throughout, so one run reports every kind that differs; `what` names the case in
// each report.
void ExpectChoice(const TState& state, const TChoice& expected, const std::string& what) {
    EXPECT_EQ(SelectedKeys(state, kProfiles, what), expected.Profiles) << what;
    EXPECT_EQ(SelectedKeys(state, kSceneries, what), expected.Sceneries) << what;
    EXPECT_EQ(SelectedKeys(state, kMissions, what), expected.Missions) << what;
    std::vector<std::string> options;
    for (const auto& [option, key] : kOptionKeys) {
        if (state.Options.*option) {
            options.push_back(key);
        }
    }
    EXPECT_EQ(options, expected.Options) << what;
}

// Every check mark and option box shown agrees with the state.
template <typename Record>
void ExpectMarksShown(const TState& state, const PlainView& view, const TKind<Record>& kind) {
    for (std::int32_t i = 1; i <= state.*kind.Count; ++i) {
        const Record& record = (state.*kind.Records)[i];
        // Compares in both directions: a mark without a selected record fails just like a selected
        // record without its mark.
        EXPECT_EQ(view.IsChecked(kind.List, kind.LineOf(i)), record.Selected != 0)
            << record.*kind.Key;
    }
}

void ExpectChoiceShown(const TState& state, const PlainView& view) {
    ExpectMarksShown(state, view, kProfiles);
    ExpectMarksShown(state, view, kSceneries);
    ExpectMarksShown(state, view, kMissions);
    // Compares the whole map, so a box that was not sent to the view fails as well as one with the
    // wrong value.
    EXPECT_EQ(view.Options,
              (std::map<TOptionBox, bool>{
                  {TOptionBox::R_SceneryBG, state.Options.SceneryBG},
                  {TOptionBox::R_WriteKM, state.Options.WriteKM},
                  {TOptionBox::r_Stats, state.Options.AdvancedStats},
                  {TOptionBox::Cheat_AllCarsTracks, state.Options.BuyAllCarsTracks}}));
}

// Differs from `kInitial` in SceneryBG: here even that box is unchecked, which a file can bring
// about only through a Runtime section.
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
    // The second case lists its keys in reverse, yet expects the catalogue's order in the file.
    // The third shows that all four headers are written for an empty choice. A blank line closes
    // each section except the last.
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
        // A new folder for each case, so no file from the case before can be mistaken for this
        // one's.
        TempFolder game;
        const auto catalogue = MakeCatalogue(game.Path());
        Choose(*catalogue, c.choice);
        SaveSettings(*catalogue);
        EXPECT_EQ(ReadBytes(game / "ZR9Man.ini"), c.bytes) << c.what;
    }
}

TEST(SettingsFile, ReadBackGivesTheSameChoice) {
    const TChoice kSome{{"Player2"}, {"Fj\xE4ll"}, {"Dune Run.MIS"}, {"WriteKM"}};
    // `kNothing` and `kSome` both leave out SceneryBG, which a fresh catalogue has on, so they
    // pass only if reading clears boxes as well as setting them.
    for (const TChoice& choice : {kEverything, kNothing, kSome}) {
        TempFolder game;
        const auto saved = MakeCatalogue(game.Path());
        Choose(*saved, choice);
        SaveSettings(*saved);

        // A second catalogue with nothing selected, so every selection found in it must come from
        // the file.
        const auto loaded = MakeCatalogue(game.Path());
        LoadSettings(*loaded);

        // The file's text serves as the description, so a failure prints what was read.
        ExpectChoice(*loaded, choice, ReadBytes(game / "ZR9Man.ini"));
    }
}

// Files already on players' disks were read this way; they must keep their meaning.
TEST(SettingsFile, IsReadAsTheToolHasAlwaysReadIt) {
    // A blank line ends a section, and a header counts only outside one. In the third case
    // "Sceneries:" follows Player1 directly, so it and Highlands are read as profile keys that
    // match nothing, while Player2 still matches a profile.
    struct Case {
        const char* what;
        std::string text;
        // Each case starts with only SceneryBG on. It stays in the expected options when the text
        // has no Runtime section; once that section appears, only the boxes it lists are on.
        TChoice expected;
    };
    // In the case on letter case, "sceneries:" is not taken as a header, so Highlands is ignored.
    // "Runtime:" is one, and since "writeKM" matches no key, every box ends up unchecked. In the
    // case on unknown keys, "Missions:" comes right after a stray line and is still recognised,
    // because no section is open there.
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
        ApplySettings(c.text, "ZR9Man.ini", *catalogue);
        ExpectChoice(*catalogue, c.expected, c.what);
    }
}

TEST(SettingsFile, WithoutTheFileNothingChanges) {
    TempFolder game;
    const auto catalogue = MakeCatalogue(game.Path());
    // Differs from a fresh catalogue in both selections and options, so a load that reset either
    // would be noticed.
    const TChoice before{{"Player2"}, {}, {"Glacier.mis"}, {"WriteKM"}};
    Choose(*catalogue, before);

    LoadSettings(*catalogue);

    ExpectChoice(*catalogue, before, "no file");
}

TEST(SettingsFile, AFailedSaveNamesTheFileAndLeavesNothingBehind) {
    TempFolder game;
    fs::create_directory(game / "ZR9Man.ini");  // in the way of the new file
    const auto catalogue = MakeCatalogue(game.Path());

    const Error error = ErrorOf([&] { SaveSettings(*catalogue); });

    EXPECT_EQ(error.File(), PathToUtf8(game / "ZR9Man.ini"));
    // Counts the entries in the game folder. The one expected is the directory planted above; a
    // second would be a partly written file left by the failed save.
    EXPECT_EQ(std::distance(fs::directory_iterator(game.Path()), fs::directory_iterator()), 1);
}

TEST(SettingsFile, TheStartupAppliesItToTheScannedCatalogue) {
    TempFolder game;
    const gamegen::TGameFolderOptions options = gamegen::DemoPreset();
    gamegen::GenerateGameFolder(game.Path(), options);
    // Built from the same options as the folder on disk, so its names are those the start-up will
    // scan.
    const gamegen::TGameFolderContent content = gamegen::MakeGameFolderContent(options);
    // These lists count from 0, unlike the state's records, so the preset must supply at least two
    // profiles and three sceneries. Taking entries other than the first shows that they are
    // matched by key and not by position.
    const TChoice choice{{content.Profiles[1].Name},
                         {content.Sceneries[2].Folder},
                         {content.Missions[0].Record.FileName},
                         {"WriteKM"}};
    // Written after the folder is generated and before the start-up, which reads it once the
    // catalogue is there to match against.
    WriteBytes(game / "ZR9Man.ini", "ZR9 Manager INI file\r\n\r\nProfiles:\r\n" +
                                        choice.Profiles[0] + "\r\n\r\nSceneries:\r\n" +
                                        choice.Sceneries[0] + "\r\n\r\nMissions:\r\n" +
                                        choice.Missions[0] + "\r\n\r\nRuntime:\r\nWriteKM\r\n");
    TState state;
    PlainView view;

    ASSERT_TRUE(RunStartup(state, view, game.Path()));

    ExpectChoice(state, choice, "after the start-up");
    // The state alone is not enough: the window must show the loaded choice, including SceneryBG
    // now being off.
    ExpectChoiceShown(state, view);
    EXPECT_TRUE(view.Messages.empty());
}

}  // namespace
}  // namespace zr9
