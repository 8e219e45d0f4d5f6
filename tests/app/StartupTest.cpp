#include "app/Startup.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/FolderListing.h"
#include "tests/support/TempFolder.h"
#include "tools/gamegen/Faults.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/gamegen/StockDatabase.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using gamegen::TBrokenKind;
using gamegen::TGameFolderOptions;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// A small generated game folder, with one planted fault or none.
TGameFolderOptions SmallFolder(TBrokenKind broken = TBrokenKind::None) {
    TGameFolderOptions options = gamegen::DemoPreset();
    options.CarCount = 2;
    options.SceneryCount = 2;
    options.MissionCount = 2;
    options.Broken = broken;
    return options;
}

struct TStarted {
    TState State;
    PlainView View;
    bool Completed = false;
};

std::unique_ptr<TStarted> Start(const fs::path& folder, const TStartupSettings& settings = {}) {
    auto started = std::make_unique<TStarted>();
    started->Completed = RunStartup(started->State, started->View, folder, settings);
    return started;
}

TEST(Startup, ScansTheGameFolderAndShowsTheMainWindow) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());

    const auto started = Start(game.Path());

    ASSERT_TRUE(started->Completed);
    const PlainView& view = started->View;
    EXPECT_TRUE(view.Messages.empty()) << view.Messages.front().Text;
    EXPECT_EQ(view.MainCaption, "ZR9 Manager         Version 0.3i (20 Dec 2008)");
    EXPECT_EQ(view.SplashVersion, "Version 0.3i (20 Dec 2008)");
    EXPECT_EQ(view.ScanPhasesShown,
              (std::vector<std::string>{"Scanning: Profiles ...", "Scanning: Cars ...",
                                        "Scanning: Sceneries ...", "Scanning: Missions ..."}));
    EXPECT_FALSE(view.SplashShowing);
    EXPECT_TRUE(view.MainWindowVisible);
    EXPECT_TRUE(view.ScriptOptionGroupVisible);
    EXPECT_FALSE(view.CloseRequested);
    EXPECT_EQ(started->State.GameFolder, PathToUtf8(game.Path() / ""));
    EXPECT_EQ(started->State.ProfileCount, 3);
    EXPECT_EQ(started->State.CarCount, 2);
    EXPECT_EQ(started->State.SceneryCount, 2);
    EXPECT_EQ(started->State.MissionCount, 2);
    EXPECT_EQ(ReadBytes(game / "FrontEnd" / "ZR9.bak"), ReadBytes(game / "FrontEnd" / "zr9.ds"));
    EXPECT_EQ(ReadBytes(game / "FrontEnd" / "Runtime.bak"),
              ReadBytes(game / "FrontEnd" / "Runtime.fxp"));
}

TEST(Startup, BackupsAreMadeOnceAndNeverOverwritten) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    WriteBytes(game / "FrontEnd" / "ZR9.bak", "the database before the first save");
    WriteBytes(game / "FrontEnd" / "Runtime.bak", "the script before the first save");

    ASSERT_TRUE(Start(game.Path())->Completed);

    EXPECT_EQ(ReadBytes(game / "FrontEnd" / "ZR9.bak"), "the database before the first save");
    EXPECT_EQ(ReadBytes(game / "FrontEnd" / "Runtime.bak"), "the script before the first save");
}

TEST(Startup, BackupsKeepTheOriginalsMode) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    ::chmod((game / "FrontEnd" / "zr9.ds").c_str(), 0644);
    ::chmod((game / "FrontEnd" / "Runtime.fxp").c_str(), 0640);

    ASSERT_TRUE(Start(game.Path())->Completed);

    const auto mode = [](const fs::path& path) { return fs::status(path).permissions(); };
    EXPECT_EQ(mode(game / "FrontEnd" / "ZR9.bak"), mode(game / "FrontEnd" / "zr9.ds"));
    EXPECT_EQ(mode(game / "FrontEnd" / "Runtime.bak"), mode(game / "FrontEnd" / "Runtime.fxp"));
}

// The messages that name `name`.
std::vector<TPlainMessage> MessagesNaming(const PlainView& view, std::string_view name) {
    std::vector<TPlainMessage> naming;
    std::copy_if(view.Messages.begin(), view.Messages.end(), std::back_inserter(naming),
                 [&](const TPlainMessage& m) { return m.Text.find(name) != std::string::npos; });
    return naming;
}

// A game folder whose path leaves room for "FrontEnd/zr9.ds" but not for the temporary file
// the backup is copied through.
fs::path FolderAtTheEdgeOfThePathLimit(const fs::path& parent) {
    const std::size_t length = PATH_MAX - 1 - std::string_view("/FrontEnd/.ZR9.bak.zr9tmp.").size();
    fs::path folder = parent;
    while (folder.native().size() + 1 + 200 < length) {
        folder /= std::string(200, 'a');
    }
    return folder / std::string(length - folder.native().size() - 1, 'b');
}

// The backup is the player's only way back to the game's own file: when it is not made, the
// start-up says so once, naming it and the reason, and goes on.
TEST(Startup, ABackupThatIsNotMadeIsReportedOnceWithItsReason) {
    struct Case {
        const char* what;
        fs::path (*plant)(const fs::path& game);  // gives the game folder
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a link to nothing",
         [](const fs::path& game) {
             fs::create_symlink("gone.bak", game / "FrontEnd" / "ZR9.bak");
             return game;
         },
         "it is a link to nothing"},
        {"a folder",
         [](const fs::path& game) {
             fs::create_directory(game / "FrontEnd" / "ZR9.bak");
             return game;
         },
         "it is a folder"},
        {"a path too long for the copy",
         [](const fs::path& game) {
             const fs::path deep = FolderAtTheEdgeOfThePathLimit(game);
             fs::create_directories(deep);
             fs::rename(game / "FrontEnd", deep / "FrontEnd");
             return deep;
         },
         "File name too long"},
    };
    for (const Case& c : cases) {
        TempFolder game;
        TGameFolderOptions options = SmallFolder();
        options.WithScript = options.WithSaves = options.WithSceneries = options.WithCars =
            options.WithMissions = false;
        gamegen::GenerateGameFolder(game.Path(), options);
        const auto started = Start(c.plant(game.Path()));
        EXPECT_TRUE(started->Completed) << c.what;
        const std::vector<TPlainMessage> messages = MessagesNaming(started->View, "ZR9.bak");
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages[0].Caption, "Warning") << c.what;
        EXPECT_NE(messages[0].Text.find("\"FrontEnd\\ZR9.bak\""), std::string::npos) << c.what;
        EXPECT_NE(messages[0].Text.find(c.reason), std::string::npos) << messages[0].Text;
    }
}

// A player, unlike root, may find the backup unreadable or "FrontEnd" write-protected.
TEST(Startup, ABackupThatCannotBeMadeOrReadIsReportedToAPlainUser) {
    struct Case {
        const char* what;
        const char* protect;
    };
    for (const Case& c :
         {Case{"unreadable backup", "FrontEnd/ZR9.bak"}, Case{"FrontEnd", "FrontEnd"}}) {
        TempFolder game;
        gamegen::GenerateGameFolder(game.Path(), SmallFolder());
        if (std::string_view(c.protect) == "FrontEnd/ZR9.bak") {
            WriteBytes(game / "FrontEnd" / "ZR9.bak", "the first backup");
            ::chmod((game / c.protect).c_str(), 0);
        } else {
            ::chmod((game / c.protect).c_str(), 0555);
        }
        ::chmod(game.Path().c_str(), 0755);
        const test::TChildEnd end = test::RunInChild([&] {
            if (!test::DropRoot()) {
                return 3;
            }
            const auto started = Start(game.Path());
            int warnings = 0;
            for (const TPlainMessage& message : started->View.Messages) {
                warnings += message.Text.find("ZR9.bak") != std::string::npos &&
                            message.Text.find("Permission denied") != std::string::npos;
            }
            return started->Completed && warnings == 1 ? 0 : 1;
        });
        EXPECT_EQ(end.Status, 0) << c.what << " (3: could not drop root)";
    }
}

TEST(Startup, RemovesItsOwnLeftoverTemporaryFilesInTheFoldersItWrites) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    const fs::path profile = fs::directory_iterator(game / "ZR9-Saves")->path();
    const std::vector<fs::path> leftovers = {game / ".ZR9Man.ini.zr9tmp.Ab12Cd",
                                             game / "FrontEnd" / ".ZR9.bak.zr9tmp.Ig6dqJ",
                                             profile / ".Career.zrc.zr9tmp.x0Y1z2"};
    for (const fs::path& leftover : leftovers) {
        WriteBytes(leftover, "interrupted");
    }
    WriteBytes(game / "FrontEnd" / "notes.zr9tmp", "the player's");

    ASSERT_TRUE(Start(game.Path())->Completed);

    for (const fs::path& leftover : leftovers) {
        EXPECT_FALSE(fs::exists(leftover)) << leftover;
    }
    EXPECT_TRUE(fs::exists(game / "FrontEnd" / "notes.zr9tmp"));
}

// A database too large to be the game's is refused before it is copied or read.
TEST(Startup, ADatabaseTooLargeIsRefusedBeforeTheBackup) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    fs::resize_file(game / "FrontEnd" / "zr9.ds", kLargestFileRead + 1);

    const auto started = Start(game.Path());

    EXPECT_FALSE(started->Completed);
    ASSERT_EQ(started->View.Messages.size(), 1u);
    const std::string& text = started->View.Messages[0].Text;
    EXPECT_NE(text.find(std::to_string(kLargestFileRead + 1)), std::string::npos) << text;
    EXPECT_NE(text.find((game / "FrontEnd" / "zr9.ds").string()), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(game / "FrontEnd" / "ZR9.bak"));
}

// Only what the game could read as files: a FIFO would stall the start-up, /dev/zero fill the
// memory. They are passed over like folders.
TEST(Startup, MissionsAreRegularFilesOnly) {
    TempFolder game;
    TGameFolderOptions options = SmallFolder();
    gamegen::GenerateGameFolder(game.Path(), options);
    const fs::path missions = game / "AddOns" / "Missions";
    ASSERT_EQ(::mkfifo((missions / "Stall.MIS").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", missions / "Zero.MIS");
    fs::create_symlink(fs::directory_iterator(missions)->path(), missions / "Linked.MIS");

    const auto started = Start(game.Path());

    ASSERT_TRUE(started->Completed);
    std::vector<std::string> names;
    for (int n = 1; n <= started->State.MissionCount; ++n) {
        names.push_back(started->State.Missions[n].FileName);
    }
    EXPECT_EQ(std::count(names.begin(), names.end(), "Stall.MIS"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Zero.MIS"), 0);
}

// Something that is not a file under the database's name is named as what it is; the warning
// about a missing database is for a folder that has none.
TEST(Startup, ADatabaseThatIsNoFileIsReportedAsWhatItIs) {
    struct Case {
        const char* what;
        void (*plant)(const fs::path& database);
        const char* detail;
    };
    const std::vector<Case> cases = {
        {"folder", [](const fs::path& d) { fs::create_directory(d); },
         "it is a folder, not a file"},
        {"FIFO", [](const fs::path& d) { ::mkfifo(d.c_str(), 0644); }, "it is a FIFO, not a file"},
    };
    for (const Case& c : cases) {
        TempFolder game;
        gamegen::GenerateGameFolder(game.Path(), SmallFolder(TBrokenKind::NoDatabase));
        c.plant(game / "FrontEnd" / "zr9.ds");
        const auto started = Start(game.Path());
        EXPECT_FALSE(started->Completed) << c.what;
        ASSERT_EQ(started->View.Messages.size(), 1u) << c.what;
        EXPECT_EQ(started->View.Messages[0].Caption, "Error") << c.what;
        EXPECT_NE(started->View.Messages[0].Text.find(c.detail), std::string::npos)
            << started->View.Messages[0].Text;
    }
}

// Windows holds one of two names that differ only in letter case, and the game under Wine
// sees one: the catalogue lists the one the lookups take, the smallest, and names the other.
TEST(Startup, NamesThatDifferOnlyInCaseAreListedOnce) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    const auto twin = [](const fs::path& original) {
        std::string name = original.filename().string();
        std::string flipped = name;
        std::transform(name.begin(), name.end(), flipped.begin(), [](char c) {
            return std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                               : static_cast<char>(std::toupper(c));
        });
        fs::copy(original, original.parent_path() / flipped, fs::copy_options::recursive);
        return std::pair{std::min(name, flipped), std::max(name, flipped)};
    };
    const gamegen::TGameFolderContent content = gamegen::MakeGameFolderContent(SmallFolder());
    const auto profile = twin(game / "ZR9-Saves" / gamegen::DiskName(content.Profiles[0].Name));
    const auto car = twin(game / "AddOns" / "autos" / gamegen::DiskName(content.Cars[0].Folder));
    const auto mission =
        twin(game / "AddOns" / "Missions" / gamegen::DiskName(content.Missions[0].Record.FileName));

    const auto started = Start(game.Path());

    ASSERT_TRUE(started->Completed);
    const TState& state = started->State;
    std::vector<std::string> listed;
    for (int n = 1; n <= state.ProfileCount; ++n) {
        listed.push_back(Cp1252ToUtf8(state.Profiles[n].Name));
    }
    for (int n = 1; n <= state.CarCount; ++n) {
        listed.push_back(Cp1252ToUtf8(state.Cars[n].Folder));
    }
    for (int n = 1; n <= state.MissionCount; ++n) {
        listed.push_back(Cp1252ToUtf8(state.Missions[n].FileName));
    }
    for (const auto& [kept, passedOver] : {profile, car, mission}) {
        EXPECT_EQ(std::count(listed.begin(), listed.end(), kept), 1) << kept;
        EXPECT_EQ(std::count(listed.begin(), listed.end(), passedOver), 0) << passedOver;
        const std::vector<TPlainMessage> messages =
            MessagesNaming(started->View, passedOver + "\"");
        ASSERT_EQ(messages.size(), 1u) << passedOver;
        EXPECT_NE(messages[0].Text.find(kept + "\""), std::string::npos) << messages[0].Text;
    }
    EXPECT_EQ(state.ProfileCount, 3);
    EXPECT_EQ(state.CarCount, 2);
    EXPECT_EQ(state.MissionCount, 2);
}

TEST(Startup, WithoutAScriptTheScriptOptionsAreHidden) {
    TempFolder game;
    TGameFolderOptions options = SmallFolder();
    options.WithScript = false;
    gamegen::GenerateGameFolder(game.Path(), options);

    const auto started = Start(game.Path());

    EXPECT_TRUE(started->Completed);
    EXPECT_FALSE(started->View.ScriptOptionGroupVisible);
    EXPECT_FALSE(fs::exists(game / "FrontEnd" / "Runtime.bak"));
}

TEST(Startup, NamesMatchWhateverTheirLetterCase) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    // Through another name: Wine takes a rename to the same name in another case for none.
    const auto respell = [](const fs::path& from, const fs::path& to) {
        const fs::path between = fs::path(to) += ".respelled";
        fs::rename(from, between);
        fs::rename(between, to);
    };
    respell(game / "FrontEnd" / "zr9.ds", game / "FrontEnd" / "ZR9.DS");
    respell(game / "FrontEnd", game / "frontend");

    ASSERT_TRUE(Start(game.Path())->Completed);

    EXPECT_EQ(ReadBytes(game / "frontend" / "ZR9.bak"), ReadBytes(game / "frontend" / "ZR9.DS"));
    // Still one front-end folder, spelled as before.
    const std::vector<std::string> names = test::FolderListing(game.Path());
    EXPECT_EQ(std::count(names.begin(), names.end(), "frontend"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "FrontEnd"), 0);
}

TEST(Startup, WithoutADatabaseItWarnsAndEndsButBacksUpTheScript) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder(TBrokenKind::NoDatabase));

    const auto started = Start(game.Path());

    EXPECT_FALSE(started->Completed);
    const PlainView& view = started->View;
    EXPECT_EQ(view.Messages,
              (std::vector<TPlainMessage>{
                  {"\"FrontEnd\\zr9.ds\" not found. Run ZR9Manager from ZR9 folder!", "Warning"}}));
    EXPECT_TRUE(view.Closed);
    EXPECT_FALSE(view.SplashShowing);
    EXPECT_FALSE(view.MainWindowVisible);
    EXPECT_TRUE(view.ScanPhasesShown.empty());
    EXPECT_TRUE(fs::exists(game / "FrontEnd" / "Runtime.bak"));
    EXPECT_FALSE(fs::exists(game / "FrontEnd" / "ZR9.bak"));
    EXPECT_FALSE(fs::exists(game / "ZR9Man.ini"));
}

TEST(Startup, TheDevelopmentMarkerSwitchesToTheDevelopmentGameFolder) {
    TempFolder start;
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    WriteBytes(start / "brask.dev", "");

    const auto started = Start(start.Path(), {PathToUtf8(game.Path())});
    EXPECT_TRUE(started->Completed);
    EXPECT_EQ(started->State.GameFolder, PathToUtf8(game.Path() / ""));

    // A relative development folder is taken from the start folder, wherever the process runs.
    const fs::path relative = fs::relative(game.Path(), start.Path());
    ASSERT_TRUE(relative.is_relative());
    const auto fromStart = Start(start.Path(), {PathToUtf8(relative)});
    EXPECT_TRUE(fromStart->Completed);
    EXPECT_EQ(fromStart->State.GameFolder, PathToUtf8(game.Path() / ""));

    const auto failed = Start(start.Path(), {PathToUtf8(start / "no such folder")});
    EXPECT_FALSE(failed->Completed);
    ASSERT_EQ(failed->View.Messages.size(), 1u);
    EXPECT_NE(failed->View.Messages[0].Text.find("File not found"), std::string::npos);
    EXPECT_NE(failed->View.Messages[0].Text.find("no such folder"), std::string::npos);
}

TEST(Startup, AnErrorStopsTheStartupAndIsReportedWithItsFile) {
    TempFolder game;
    const TGameFolderOptions options = SmallFolder(TBrokenKind::SceneryCutShort);
    gamegen::GenerateGameFolder(game.Path(), options);
    const fs::path broken = game.Path() / gamegen::MakeGameFolderContent(options).BrokenPath;

    const auto started = Start(game.Path());

    EXPECT_FALSE(started->Completed);
    const PlainView& view = started->View;
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Caption, "Error");
    EXPECT_NE(view.Messages[0].Text.find("Read beyond end of file"), std::string::npos);
    EXPECT_NE(view.Messages[0].Text.find(PathToUtf8(fs::path(broken).make_preferred())),
              std::string::npos)
        << view.Messages[0].Text;
    EXPECT_FALSE(view.MainWindowVisible);
    EXPECT_TRUE(fs::exists(game / "FrontEnd" / "ZR9.bak"));
}

TEST(Startup, ADamagedDatabaseIsReportedAndTheStartupGoesOn) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder(TBrokenKind::DatabaseUnknownTag));

    const auto started = Start(game.Path());

    EXPECT_TRUE(started->Completed);
    EXPECT_TRUE(started->State.Database.ReadStopped);
    ASSERT_EQ(started->View.Messages.size(), 1u);
    EXPECT_EQ(started->View.Messages[0].Caption, "Warning");
    EXPECT_NE(started->View.Messages[0].Text.find("will not be written back"), std::string::npos);
}

// A database that lacks what the tool reads, or is damaged before it, cannot be used: one
// message names what is missing, why, and the file, instead of a bare error from a scan.
TEST(Startup, ADatabaseWithoutWhatTheToolReadsEndsTheStartupWithOneMessage) {
    struct Case {
        const char* what;
        std::string (*bytes)();
        const char* detail;
    };
    const std::vector<Case> cases = {
        {"damaged in table 3",
         [] {
             TDsDatabase db = gamegen::MakeStockDatabase({});
             gamegen::MarkValueForUnknownTag(db, 3);
             return gamegen::UnknownValueTag(WriteBlockFile(db, "zr9.ds"));
         },
         "table 16, column 5 (the names of the stock sceneries) was not read in full: the file "
         "is damaged at byte "},
        {"20 tables",
         [] {
             return WriteBlockFile(test::DatabaseFixture(20)
                                       .Texts(1, 3, {})
                                       .Texts(16, 5, {})
                                       .Texts(19, 15, {})
                                       .Database(),
                                   "zr9.ds");
         },
         "table 24, column 3 (the models of the stock cars) is missing: the file has 20 tables"},
    };
    for (const Case& c : cases) {
        TempFolder game;
        gamegen::GenerateGameFolder(game.Path(), SmallFolder());
        WriteBytes(game / "FrontEnd" / "zr9.ds", c.bytes());
        const auto started = Start(game.Path());
        EXPECT_FALSE(started->Completed) << c.what;
        ASSERT_EQ(started->View.Messages.size(), 1u) << c.what;
        const std::string& text = started->View.Messages[0].Text;
        EXPECT_EQ(text.rfind("Range check error: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.detail), std::string::npos) << text;
        EXPECT_NE(text.find((game / "FrontEnd" / "zr9.ds").string()), std::string::npos) << text;
    }
}

TEST(Startup, AMalformedCarFileEndsTheToolAfterTheStartup) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder(TBrokenKind::CarUnknownTag));

    const auto started = Start(game.Path());

    EXPECT_TRUE(started->Completed);
    EXPECT_TRUE(started->View.CloseRequested);
    EXPECT_EQ(started->State.MissionCount, 2);  // the scans after the cars still ran
}

}  // namespace
}  // namespace zr9
