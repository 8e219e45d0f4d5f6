// The desktop shell over plain windows: what a command, a pick and "Save && Run ZR9" do,
// whatever the toolkit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/DesktopShell.h"
#include "platform/GamePath.h"
#include "profiles/CareerFile.h"
#include "state/ListLines.h"
#include "tools/gamegen/AddonArchives.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace zr9::test {

namespace {

// Windows that note what the shell asked of them.
struct TRecordingWindows final : ShellWindows {
    TPage Page = TPage::Sceneries;
    std::vector<std::string> StatusLines;
    std::vector<std::pair<std::size_t, bool>> Enabled;
    std::vector<std::pair<std::size_t, std::string>> Tips;
    std::vector<std::string> StatusTips;
    std::vector<TPlainMessage> Boxes;  // Windows-1252, as shown
    std::vector<TLaunchPlan> Launched;
    bool Closed = false;
    int AboutShown = 0;
    std::vector<TBackupsContent> Backups;
    std::vector<std::string> Questions;
    bool Answer = false;
    int PickedProfileLine = -1;
    std::map<TListId, int> PickedAddonLines;
    std::optional<std::string> ArchiveChosen;  // what the file chooser answers
    std::optional<std::string> FolderChosen;   // what the folder chooser answers

    TPage CurrentPage() const override { return Page; }
    int PickedLine(TListId list) const override {
        if (list == TListId::CLBProfiles) {
            return PickedProfileLine;
        }
        const auto picked = PickedAddonLines.find(list);
        return picked == PickedAddonLines.end() ? -1 : picked->second;
    }
    std::optional<std::string> ChooseAddonArchive() override { return ArchiveChosen; }
    std::optional<std::string> ChooseAddonFolder() override { return FolderChosen; }
    void ShowAboutBox(const TAboutTexts&) override { ++AboutShown; }
    void ShowSaveStatus(const std::string& line, const std::string& tip) override {
        StatusLines.push_back(line);
        StatusTips.push_back(tip);
    }
    void EnableCommand(std::size_t index, bool enabled) override {
        Enabled.emplace_back(index, enabled);
    }
    void SetCommandTip(std::size_t index, const std::string& tip) override {
        Tips.emplace_back(index, tip);
    }
    void Launch(const TLaunchPlan& plan) override { Launched.push_back(plan); }
    void ShowBackups(const TBackupsContent& content) override { Backups.push_back(content); }
    void ShowLines(const std::string& text, const std::string& caption) override {
        Boxes.push_back({text, caption});
    }
    bool AskYesNo(const std::string& text, const std::string&) override {
        Questions.push_back(text);
        return Answer;
    }
    void CloseMainWindow() override { Closed = true; }
};

std::optional<std::size_t> IndexOf(const TCommandTable& commands, const std::string& name) {
    for (std::size_t index = 0; index < commands.size(); ++index) {
        if (commands[index].Name == name) {
            return index;
        }
    }
    return std::nullopt;
}

struct TShellFixture {
    explicit TShellFixture(TCommandTable commands = StandardCommands())
        : Shell(View, Windows, Clock, std::move(commands)) {
        gamegen::GenerateGameFolder(Game.Path(), gamegen::DemoPreset());
    }

    void Click(const std::string& name) {
        const auto index = IndexOf(Shell.Commands(), name);
        ASSERT_TRUE(index) << name;
        Shell.RunCommand(*index);
    }

    // The archive, downloaded into `downloads`, is what the file chooser answers.
    void ChooseArchive(const TempFolder& downloads, const gamegen::TAddonArchive& archive) {
        WriteBytes(downloads / archive.Name, archive.Bytes);
        Windows.ArchiveChosen = PathToUtf8(downloads / archive.Name);
    }

    TempFolder Game;
    PlainView View;
    TRecordingWindows Windows;
    FixedClock Clock{{2024, 5, 17, 21, 4, 9}};
    DesktopShell Shell;
};

TEST(DesktopShell, ACommandOfTheTableRunsAndIsEnabledAsTheStateSays) {
    TCommandTable commands = StandardCommands();
    int ran = 0;
    commands.push_back(
        {.Name = "Count",
         .Caption = "Count profiles",
         .Run = [&ran](DesktopShell&) { ++ran; },
         .Enabled = [](const TState& state) { return state.Profiles[1].Selected != 0; },
         .Tip = "Count the profiles"});
    TShellFixture fixture(std::move(commands));
    ASSERT_TRUE(fixture.Shell.Start(fixture.Game.Path()));
    const std::size_t count = *IndexOf(fixture.Shell.Commands(), "Count");
    // Only the command with a rule of its own is told whether it takes clicks.
    EXPECT_EQ(fixture.Windows.Enabled, (std::vector<std::pair<std::size_t, bool>>{{count, false}}));

    fixture.Shell.LineToggled(TListId::CLBProfiles, 0, true);
    EXPECT_EQ(fixture.Windows.Enabled.back(), std::make_pair(count, true));
    EXPECT_EQ(fixture.Windows.StatusLines.back(), "Changes not saved yet");
    fixture.Click("Count");
    EXPECT_EQ(ran, 1);
    fixture.Click("About");
    EXPECT_EQ(fixture.Windows.AboutShown, 1);
}

TEST(DesktopShell, SaveAndRunStartsTheGameAsPlannedOrSaysWhyNot) {
    TShellFixture fixture;
    ASSERT_TRUE(fixture.Shell.Start(fixture.Game.Path()));

    // No program file: saved, the window stays open, and the message says why.
    fixture.Click("SaveAndRunZR9");
    EXPECT_TRUE(fixture.Windows.Launched.empty());
    EXPECT_FALSE(fixture.Windows.Closed);
    ASSERT_FALSE(fixture.View.Messages.empty());
    EXPECT_NE(fixture.View.Messages.back().Text.find("ZR9_PC.exe was not found"),
              std::string::npos);
    EXPECT_EQ(fixture.Windows.StatusLines.back(), "Saved at 21:04:09");

    WriteBytes(fixture.Game / "ZR9_PC.exe", "");
    fixture.Click("SaveAndRunZR9");
    ASSERT_EQ(fixture.Windows.Launched.size(), 1U);
    EXPECT_EQ(fixture.Windows.Launched[0].Program,
              ResolveGamePath(fixture.Shell.State().GameFolder, "ZR9_PC.exe"));
    EXPECT_TRUE(fixture.Windows.Closed);
}

TEST(DesktopShell, AFailedStartUpClosesTheWindow) {
    TShellFixture fixture;
    std::filesystem::remove(fixture.Game / "FrontEnd" / "zr9.ds");
    EXPECT_FALSE(fixture.Shell.Start(fixture.Game.Path()));
    EXPECT_TRUE(fixture.Windows.Closed);
    EXPECT_TRUE(fixture.Windows.StatusLines.empty());
}

TEST(DesktopShell, RestoreCareerListsTheProfilesBackupsAndAsksWhatIsReplacedAndKept) {
    TShellFixture fixture;
    ASSERT_TRUE(fixture.Shell.Start(fixture.Game.Path()));
    const std::string name = fixture.Shell.State().Profiles[1].Name;
    const std::filesystem::path career =
        ResolveGamePath(fixture.Shell.State().GameFolder, CareerGameName(name));
    fixture.Shell.LineToggled(TListId::CLBProfiles, ProfileLine(1), true);
    fixture.Click("SaveAllChanges");
    const std::string saved = ReadBytes(career);

    fixture.Windows.PickedProfileLine = ProfileLine(1);
    fixture.Click("RestoreCareer");
    ASSERT_EQ(fixture.Windows.Backups.size(), 1U);
    const TBackupsContent& shown = fixture.Windows.Backups[0];
    EXPECT_EQ(shown.Title, "Career backups of profile \"" + name + "\"");
    const std::string folder = "ZR9-Saves\\" + name + "\\";
    ASSERT_EQ(shown.Lines.size(), 1U);
    EXPECT_EQ(shown.Lines[0].Cells[0], folder + "Career 2024-05-17 21-04-09.bak");
    EXPECT_TRUE(shown.Lines[0].Restorable);

    fixture.Shell.RestoreBackup(0);
    ASSERT_EQ(fixture.Windows.Questions.size(), 1U);
    const std::string current = "\"" + CareerGameName(name) + "\"";
    EXPECT_EQ(fixture.Windows.Questions[0],
              "Put back the career of profile \"" + name + "\" from \"" + folder +
                  "Career 2024-05-17 21-04-09.bak\"?\n\nReplaced:\n  " + current + ", by \"" +
                  folder + "Career 2024-05-17 21-04-09.bak\"\n\nKept:\n  " + current + " as \"" +
                  folder +
                  "Career 2024-05-17 21-04-09 (2).bak\"\n  the progress on add-ons of the career "
                  "replaced, in \"" +
                  folder + "ZR9Man.rows\"\n\nEvery backup stays where it is.");
    // Answered No: nothing is written, and the window lists what it listed.
    EXPECT_EQ(ReadBytes(career), saved);
    EXPECT_EQ(fixture.Windows.Backups.size(), 1U);
}

TEST(DesktopShell, ABackupKeptByARestoreIsPutBackAfterAskingWhatItReplaces) {
    TShellFixture fixture;
    ASSERT_TRUE(fixture.Shell.Start(fixture.Game.Path()));
    const std::filesystem::path database = fixture.Game / "FrontEnd" / "zr9.ds";
    const std::string before = ReadBytes(database);
    fixture.Click("Backups");
    ASSERT_EQ(fixture.Windows.Backups.size(), 1U);
    ASSERT_FALSE(fixture.Windows.Backups[0].Lines.empty());
    EXPECT_EQ(fixture.Windows.Backups[0].Lines[0].Cells[0], "FrontEnd\\ZR9.bak");
    fixture.Windows.Answer = true;
    fixture.Shell.RestoreBackup(0);
    ASSERT_EQ(fixture.Windows.Backups.size(), 2U);

    const std::vector<TBackupLine>& lines = fixture.Windows.Backups[1].Lines;
    const auto kept = std::find_if(lines.begin(), lines.end(), [](const TBackupLine& line) {
        return line.Cells[0] == "FrontEnd\\ZR9 2024-05-17 21-04-09.bak";
    });
    ASSERT_NE(kept, lines.end());
    EXPECT_TRUE(kept->Restorable);
    fixture.Windows.Questions.clear();
    fixture.Shell.RestoreBackup(static_cast<int>(kept - lines.begin()));
    ASSERT_EQ(fixture.Windows.Questions.size(), 1U);
    // The file it replaces is the original, kept already under this moment's first name.
    EXPECT_EQ(fixture.Windows.Questions[0],
              "Put back \"FrontEnd\\zr9.ds\" from \"FrontEnd\\ZR9 2024-05-17 "
              "21-04-09.bak\"?\n\nReplaced:\n  \"FrontEnd\\zr9.ds\", by \"FrontEnd\\ZR9 "
              "2024-05-17 21-04-09.bak\"\n\nEvery backup stays where it is.");
    EXPECT_EQ(ReadBytes(database), before);
}

// The first add-on line of the list, its name and where it stands in the game folder.
struct TAddonLine {
    TListId List;
    int Line;
    std::string Name;
    std::string Target;  // game-relative, Windows spelling
};

std::vector<TAddonLine> FirstAddonLines(const TState& state) {
    return {{TListId::CLBSceneries, SceneryLine({true, 1}), state.Sceneries[1].Folder,
             "AddOns\\Sceneries\\" + state.Sceneries[1].Folder},
            {TListId::CLBMissions, MissionLine(1), state.Missions[1].FileName,
             "AddOns\\Missions\\" + state.Missions[1].FileName}};
}

std::vector<std::string> Names(const std::vector<TPlainLine>& lines) {
    std::vector<std::string> names;
    for (const TPlainLine& line : lines) {
        names.push_back(VisiblePart(line.Text));
    }
    return names;
}

// "Remove add-on" asks, moves the add-on under ZR9Man-Backups\Removed on Yes, and the list
// loses its line while the other check marks stay; No leaves everything as it was.
TEST(DesktopShell, RemoveAddonAsksThenTakesTheAddonOutAndTheListFollows) {
    TShellFixture fixture;
    ASSERT_TRUE(fixture.Shell.Start(fixture.Game.Path()));
    for (const TAddonLine& addon : FirstAddonLines(fixture.Shell.State())) {
        SCOPED_TRACE(addon.Name);
        const std::filesystem::path where =
            ResolveGamePath(fixture.Shell.State().GameFolder, addon.Target);
        ASSERT_TRUE(std::filesystem::exists(where));
        // A check mark on the next line, not saved, outlives the removal.
        fixture.Shell.LineToggled(addon.List, addon.Line + 1, true);
        const std::vector<TPlainLine> before = fixture.View.Lines(addon.List);
        fixture.Windows.PickedAddonLines[addon.List] = addon.Line;
        const std::string command =
            addon.List == TListId::CLBSceneries ? "RemoveScenery" : "RemoveMission";

        fixture.Windows.Answer = false;
        fixture.Windows.Questions.clear();
        fixture.Click(command);
        ASSERT_EQ(fixture.Windows.Questions.size(), 1U);
        EXPECT_NE(fixture.Windows.Questions[0].find("\"" + addon.Name + "\""), std::string::npos);
        EXPECT_NE(fixture.Windows.Questions[0].find(addon.Target + " is moved whole to "
                                                                   "ZR9Man-Backups\\Removed\\"),
                  std::string::npos)
            << fixture.Windows.Questions[0];
        EXPECT_TRUE(std::filesystem::exists(where));
        EXPECT_EQ(fixture.View.Lines(addon.List), before);

        fixture.Windows.Answer = true;
        fixture.Click(command);
        EXPECT_FALSE(std::filesystem::exists(where));
        EXPECT_TRUE(std::filesystem::exists(
            ResolveGamePath(fixture.Shell.State().GameFolder,
                            "ZR9Man-Backups\\Removed\\2024-05-17 21-04-09\\" + addon.Target)));
        std::vector<TPlainLine> expected = before;
        expected.erase(expected.begin() + addon.Line);
        EXPECT_EQ(Names(fixture.View.Lines(addon.List)), Names(expected));
        EXPECT_TRUE(fixture.View.Lines(addon.List)[static_cast<std::size_t>(addon.Line)].Checked);
    }
}

// An add-on the settings keep selected is merged into the game's files: refused, unasked.
TEST(DesktopShell, RemoveAddonRefusesOneTheSettingsKeepSelected) {
    TShellFixture fixture;
    ASSERT_TRUE(fixture.Shell.Start(fixture.Game.Path()));
    const TAddonLine addon = FirstAddonLines(fixture.Shell.State())[0];
    fixture.Shell.LineToggled(addon.List, addon.Line, true);
    ASSERT_TRUE(fixture.Shell.Save());
    fixture.Shell.Close();
    fixture.View.Messages.clear();
    fixture.Windows.Answer = true;
    fixture.Windows.PickedAddonLines[addon.List] = addon.Line;
    fixture.Click("RemoveScenery");
    EXPECT_TRUE(fixture.Windows.Questions.empty());
    ASSERT_EQ(fixture.View.Messages.size(), 1U);
    EXPECT_NE(fixture.View.Messages[0].Text.find("Add-on is selected"), std::string::npos);
    EXPECT_NE(fixture.View.Messages[0].Text.find(addon.Target + " is checked in the settings"),
              std::string::npos)
        << fixture.View.Messages[0].Text;
    EXPECT_TRUE(
        std::filesystem::exists(ResolveGamePath(fixture.Shell.State().GameFolder, addon.Target)));
}

// "Install add-on..." asks with the preview of the archive chosen, installs on Yes, and the
// lists gain the new add-ons unchecked; a refused archive is only reported.
TEST(DesktopShell, InstallAddonPreviewsAsksInstallsAndListsTheNewAddonUnchecked) {
    TShellFixture fixture;
    ASSERT_TRUE(fixture.Shell.Start(fixture.Game.Path()));
    TempFolder downloads;
    const gamegen::TAddonArchive archive = gamegen::GoodAddonArchives().at(0);
    fixture.ChooseArchive(downloads, archive);
    const std::vector<TPlainLine> before = fixture.View.Lines(TListId::CLBSceneries);

    fixture.Click("InstallAddon");  // answered No
    ASSERT_EQ(fixture.Windows.Questions.size(), 1U);
    EXPECT_EQ(fixture.Windows.Questions[0].rfind("Dry run: nothing is written. Would install:", 0),
              0U)
        << fixture.Windows.Questions[0];
    EXPECT_EQ(fixture.View.Lines(TListId::CLBSceneries), before);

    fixture.Windows.Answer = true;
    fixture.Click("InstallAddon");
    for (const auto& [target, bytes] : archive.Installs) {
        EXPECT_EQ(ReadBytes(ResolveGamePath(fixture.Shell.State().GameFolder, target)), bytes)
            << target;
    }
    // The one new line, unchecked.
    const std::vector<TPlainLine>& lines = fixture.View.Lines(TListId::CLBSceneries);
    ASSERT_EQ(lines.size(), before.size() + 1);
    const std::vector<std::string> names = Names(before);
    const auto added = std::find_if(lines.begin(), lines.end(), [&names](const TPlainLine& line) {
        return std::find(names.begin(), names.end(), VisiblePart(line.Text)) == names.end();
    });
    ASSERT_NE(added, lines.end());
    EXPECT_FALSE(added->Checked);

    fixture.ChooseArchive(downloads, gamegen::HostileAddonArchives().at(0));
    fixture.Windows.Questions.clear();
    fixture.View.Messages.clear();
    fixture.Click("InstallAddon");
    EXPECT_TRUE(fixture.Windows.Questions.empty());
    ASSERT_EQ(fixture.View.Messages.size(), 1U);
    EXPECT_EQ(fixture.View.Messages[0].Text.rfind("Refused, nothing is installed:", 0), 0U)
        << fixture.View.Messages[0].Text;
    EXPECT_EQ(fixture.View.Lines(TListId::CLBSceneries).size(), before.size() + 1);
}

// "Install add-on from folder..." asks the folder chooser, not the file chooser, and installs
// what a player unpacked by hand as an archive would be: asked first, then listed unchecked.
TEST(DesktopShell, InstallAddonFromFolderInstallsTheFolderChosen) {
    TShellFixture fixture;
    ASSERT_TRUE(fixture.Shell.Start(fixture.Game.Path()));
    TempFolder downloads;
    fixture.ChooseArchive(downloads, gamegen::GoodAddonArchives().at(0));
    const std::filesystem::path unpacked = downloads / "Unpacked";
    WriteBytes(unpacked / "Tundra/EditScenery.sc2", gamegen::SampleSceneryFile(7));
    WriteBytes(unpacked / "Tundra/Tracks/map1.tga", "map");
    const std::vector<TPlainLine> before = fixture.View.Lines(TListId::CLBSceneries);
    fixture.Windows.Answer = true;

    fixture.Click("InstallAddonFolder");  // cancelled
    EXPECT_TRUE(fixture.Windows.Questions.empty());
    EXPECT_EQ(fixture.View.Lines(TListId::CLBSceneries), before);

    fixture.Windows.FolderChosen = PathToUtf8(unpacked);
    fixture.Click("InstallAddonFolder");
    ASSERT_EQ(fixture.Windows.Questions.size(), 1U);
    EXPECT_NE(fixture.Windows.Questions[0].find("scenery Tundra -> "), std::string::npos)
        << fixture.Windows.Questions[0];
    EXPECT_TRUE(fixture.View.Messages.empty());
    const std::string game = fixture.Shell.State().GameFolder;
    EXPECT_EQ(ReadBytes(ResolveGamePath(game, "AddOns\\Sceneries\\Tundra\\Tracks\\map1.tga")),
              "map");
    EXPECT_FALSE(std::filesystem::exists(ResolveGamePath(game, "AddOns\\Sceneries\\Glacier")));
    EXPECT_TRUE(std::filesystem::exists(unpacked / "Tundra/EditScenery.sc2"));
    const std::vector<TPlainLine>& lines = fixture.View.Lines(TListId::CLBSceneries);
    ASSERT_EQ(lines.size(), before.size() + 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const TPlainLine& line) { return line.Checked; }),
              std::count_if(before.begin(), before.end(),
                            [](const TPlainLine& line) { return line.Checked; }));
}

// Every file of the game folder with its bytes, to tell that nothing was written.
std::map<std::filesystem::path, std::string> FilesOf(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path()] = ReadBytes(entry.path());
        }
    }
    return files;
}

TEST(DesktopShell, PreviewShowsWhatASaveWouldDoAndWritesNothing) {
    TShellFixture fixture;
    ASSERT_TRUE(fixture.Shell.Start(fixture.Game.Path()));
    const std::size_t save = *IndexOf(fixture.Shell.Commands(), "SaveAllChanges");
    const std::string name = fixture.Shell.State().Profiles[1].Name;
    fixture.Shell.LineToggled(TListId::CLBProfiles, ProfileLine(1), true);
    const auto before = FilesOf(fixture.Game.Path());

    fixture.Click("Preview");
    EXPECT_EQ(FilesOf(fixture.Game.Path()), before);
    ASSERT_EQ(fixture.Windows.Boxes.size(), 1U);
    const TPlainMessage& shown = fixture.Windows.Boxes[0];
    EXPECT_EQ(shown.Caption, "ZR9 Manager");
    EXPECT_EQ(
        shown.Text.rfind(
            "Add-ons: no change\nOptions:\n  SceneryBG on\nCareer of profile \"" + name + "\":\n",
            0),
        0U)
        << shown.Text;
    EXPECT_NE(shown.Text.find("Backups made:\n  ZR9-Saves\\" + name +
                              "\\Career 2024-05-17 21-04-09.bak\n"),
              std::string::npos)
        << shown.Text;
    EXPECT_TRUE(fixture.View.Messages.empty());

    // The tip of "Save all changes" follows the check mark: what it does, then the summary's
    // first lines.
    ASSERT_FALSE(fixture.Windows.Tips.empty());
    EXPECT_EQ(fixture.Windows.Tips.back().first, save);
    const std::string& tip = fixture.Windows.Tips.back().second;
    const std::string& does = fixture.Shell.Commands()[save].Tip;
    EXPECT_EQ(tip, does + "\n\nAdd-ons: no change\nOptions:\n  SceneryBG on\nCareer of profile \"" +
                       name + "\":\n  add-on rows kept: none\n\x85");

    // After the save, the line under the buttons names the backups beside the files written.
    fixture.Click("SaveAllChanges");
    EXPECT_NE(fixture.Windows.StatusTips.back().find("\nBackups made:\nZR9-Saves\\" + name +
                                                     "\\Career 2024-05-17 21-04-09.bak"),
              std::string::npos)
        << fixture.Windows.StatusTips.back();
}

TEST(DesktopShell, APreviewThatCannotBePlannedSaysWhy) {
    TShellFixture fixture;
    ASSERT_TRUE(fixture.Shell.Start(fixture.Game.Path()));
    const std::filesystem::path database = fixture.Game / "FrontEnd" / "zr9.ds";
    std::filesystem::remove(database);
    std::filesystem::create_directory(database);
    fixture.Shell.LineToggled(TListId::CLBProfiles, ProfileLine(1), true);
    EXPECT_NE(fixture.Windows.Tips.back().second.find("The save would stop: "), std::string::npos)
        << fixture.Windows.Tips.back().second;

    fixture.View.Messages.clear();
    fixture.Click("Preview");
    ASSERT_EQ(fixture.View.Messages.size(), 1U);
    EXPECT_NE(fixture.View.Messages[0].Text.find("zr9.ds"), std::string::npos)
        << fixture.View.Messages[0].Text;
    EXPECT_TRUE(std::filesystem::is_directory(database));
}

}  // namespace

}  // namespace zr9::test
