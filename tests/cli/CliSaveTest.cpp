// select, unselect and save through the built zr9man-cli, on generated game folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <regex>

#include <nlohmann/json.hpp>

#include "platform/Cp1252.h"
#include "platform/PathText.h"
#include "tests/cli/CliSaveFixture.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/RunCli.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::BackupCount;
using test::ChangedFiles;
using test::Count;
using test::ReadBytes;
using test::RunCli;
using test::SnapshotOf;
using test::TempFolder;
using test::TFolderSnapshot;
using test::TGame;
using test::TRun;

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

TEST(CliSave, SelectSaveSaveAgainAndUnselect) {
    TGame game;
    const TRun select = game.Run({"select", "--all-sceneries", "--all-missions", "--profile",
                                  game.FirstProfile(), "--option", "AdvancedStats"});
    ASSERT_EQ(select.Status, 0) << select.Err;
    EXPECT_EQ(game.Bytes("FrontEnd/Runtime.fxp").find("//~"), std::string::npos);

    const TRun save = game.Run({"save"});
    ASSERT_EQ(save.Status, 0) << save.Err;
    // The files written, named as a shell of the system takes them.
    const std::string separator = kWindows ? "\\" : "/";
    EXPECT_EQ(save.Out.substr(0, 40),
              "Wrote FrontEnd" + separator + "ZR9.ds\nWrote FrontEnd" + separator + "Run");
    const std::string database = game.Bytes("FrontEnd/zr9.ds");
    const std::string script = game.Bytes("FrontEnd/Runtime.fxp");
    EXPECT_EQ(Count(script, "//~AdvancedStats1\r\n"), 4u);
    EXPECT_GT(Count(script, "Bitmap _bqTrk"), 0u);
    EXPECT_EQ(BackupCount(SnapshotOf(game.folder.Path())), 1u);

    ASSERT_EQ(game.Run({"save"}).Status, 0);
    EXPECT_EQ(game.Bytes("FrontEnd/zr9.ds"), database);
    EXPECT_EQ(game.Bytes("FrontEnd/Runtime.fxp"), script);
    // The same choice again: the career holds it already and gets no second backup.
    EXPECT_EQ(BackupCount(SnapshotOf(game.folder.Path())), 1u);

    ASSERT_EQ(game.Run({"unselect", "--all-sceneries", "--all-missions", "--option",
                        "AdvancedStats", "--option", "SceneryBG"})
                  .Status,
              0);
    const TRun saveNone = game.Run({"save"});
    ASSERT_EQ(saveNone.Status, 0) << saveNone.Err;
    EXPECT_EQ(game.Bytes("FrontEnd/zr9.ds"), game.Bytes("FrontEnd/ZR9.bak"));
    EXPECT_EQ(game.Bytes("FrontEnd/Runtime.fxp"), game.Bytes("FrontEnd/Runtime.bak"));
}

// The modification time of every file of the folder, by its name inside it.
std::map<std::string, fs::file_time_type> FileTimes(const fs::path& folder) {
    std::map<std::string, fs::file_time_type> times;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            times[PathToUtf8(entry.path().lexically_relative(folder))] = entry.last_write_time();
        }
    }
    return times;
}

TEST(CliSave, SavingTheSameChoiceAgainRewritesNothing) {
    TGame game;
    ASSERT_EQ(game.Run({"select", "--all-sceneries", "--all-missions", "--profile",
                        game.FirstProfile(), "--option", "AdvancedStats"})
                  .Status,
              0);
    ASSERT_EQ(game.Run({"save"}).Status, 0);
    // Every file dated long ago: a file the next save rewrote would be dated now.
    const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game.folder.Path())) {
        if (entry.is_regular_file()) {
            fs::last_write_time(entry.path(), longAgo);
        }
    }
    const auto times = FileTimes(game.folder.Path());
    const TFolderSnapshot before = SnapshotOf(game.folder.Path());

    const TRun again = game.Run({"save"});

    ASSERT_EQ(again.Status, 0) << again.Err;
    EXPECT_EQ(Count(again.Out, "Wrote "), 0u) << again.Out;
    const fs::path career = fs::path("ZR9-Saves") / game.FirstProfile() / "career.zrc";
    for (const fs::path& file :
         {fs::path("FrontEnd") / "ZR9.ds", fs::path("FrontEnd") / "Runtime.fxp", career,
          fs::path("ZR9Man.ini")}) {
        EXPECT_NE(again.Out.find("Unchanged " + PathToUtf8(file) + "\n"), std::string::npos)
            << file << "\n"
            << again.Out;
    }
    EXPECT_EQ(FileTimes(game.folder.Path()), times);
    EXPECT_EQ(SnapshotOf(game.folder.Path()), before);
    EXPECT_EQ(BackupCount(SnapshotOf(game.folder.Path())), 1u);
}

// A save of two sceneries and a mission for the first profile, then a change of choice: one
// scenery out, another in, an option on.
struct TChangedChoice {
    TGame game;
    gamegen::TGameFolderContent content = gamegen::MakeGameFolderContent(gamegen::DemoPreset());
    const gamegen::TAddonScenery& kept = content.Sceneries[0];
    const gamegen::TAddonScenery& out = content.Sceneries[1];
    const gamegen::TAddonScenery& in = content.Sceneries[2];
    const std::string mission = content.Missions[0].Record.FileName;

    TChangedChoice() {
        EXPECT_EQ(game.Run({"select", "--scenery", Cp1252ToUtf8(kept.Folder), "--scenery",
                            Cp1252ToUtf8(out.Folder), "--mission", Cp1252ToUtf8(mission),
                            "--profile", game.FirstProfile()})
                      .Status,
                  0);
        EXPECT_EQ(game.Run({"save"}).Status, 0);
        EXPECT_EQ(game.Run({"unselect", "--scenery", Cp1252ToUtf8(out.Folder)}).Status, 0);
        EXPECT_EQ(game.Run({"select", "--scenery", Cp1252ToUtf8(in.Folder), "--option", "WriteKM"})
                      .Status,
                  0);
    }
};

std::string Shown(const fs::path& file) {
    return PathToUtf8(file);
}

TEST(CliSave, DryRunTellsInThePlayersTermsWhatWouldChangeAndWritesNothing) {
    TChangedChoice choice;
    TGame& game = choice.game;
    const TFolderSnapshot before = SnapshotOf(game.folder.Path());

    const TRun dryRun = game.Run({"save", "--dry-run"});

    ASSERT_EQ(dryRun.Status, 0) << dryRun.Err;
    EXPECT_EQ(ChangedFiles(before, SnapshotOf(game.folder.Path())), std::vector<std::string>{});
    const fs::path profile = fs::path("ZR9-Saves") / game.FirstProfile();
    const std::string parts[] = {
        "in:  scenery \"" + Cp1252ToUtf8(choice.in.Name) + "\" (" + Cp1252ToUtf8(choice.in.Folder) +
            ")\n",
        "out: scenery \"" + Cp1252ToUtf8(choice.out.Name) + "\" (" +
            Cp1252ToUtf8(choice.out.Folder) + ")\n",
        "Options:\n  WriteKM on\n",
        "add-on rows kept: " + Cp1252ToUtf8(choice.kept.Folder) + ", " +
            Cp1252ToUtf8(choice.mission) + "\n",
        "add-on rows added: " + Cp1252ToUtf8(choice.in.Folder) + "\n",
        "add-on rows dropped (kept by ZR9 Manager): " + Cp1252ToUtf8(choice.out.Folder) + "\n",
        "Files that change:\n  " + Shown(fs::path("FrontEnd") / "ZR9.ds") + "\n  " +
            Shown(fs::path("FrontEnd") / "Runtime.fxp") + "\n  " + Shown(profile / "career.zrc") +
            "\n",
        "Backups made:\n  " + Shown(profile / "Career "),
        "Files left unchanged:\n  ZR9Man.ini\n"};
    for (const std::string& part : parts) {
        EXPECT_NE(dryRun.Out.find(part), std::string::npos) << part << "\n" << dryRun.Out;
    }
    EXPECT_EQ(dryRun.Out.find("table 16"), std::string::npos) << dryRun.Out;

    // The tables and blocks come after the summary, when asked for.
    const TRun verbose = game.Run({"save", "--dry-run", "--verbose"});
    ASSERT_EQ(verbose.Status, 0) << verbose.Err;
    // (The backup's name tells the second of the run, so the summaries are not compared whole.)
    const std::size_t summaryEnd = verbose.Out.find("Files left unchanged:\n  ZR9Man.ini\n");
    EXPECT_NE(summaryEnd, std::string::npos) << verbose.Out;
    EXPECT_LT(summaryEnd, verbose.Out.find("table 16")) << verbose.Out;
    for (const char* line : {"table 16 (sceneries): 9 rows now, 9 after; 2 added, 2 dropped",
                             "table 19 (missions): 75 rows now, 75 after; 0 added, 0 dropped",
                             "inserts block DrivenKM", "would be replaced"}) {
        EXPECT_NE(verbose.Out.find(line), std::string::npos) << line << "\n" << verbose.Out;
    }
    EXPECT_EQ(game.Run({"save", "--verbose"}).Status, 2);
}

// The dry run's JSON is the plan the save then carries out, and the save's JSON tells it too.
TEST(CliSave, JsonOfTheDryRunIsThePlanTheSaveCarriesOut) {
    TChangedChoice choice;
    TGame& game = choice.game;
    const TRun dryRun = game.Run({"save", "--dry-run", "--json"});
    ASSERT_EQ(dryRun.Status, 0) << dryRun.Err;
    const TRun text = game.Run({"save", "--dry-run"});
    const TRun save = game.Run({"save", "--json"});
    ASSERT_EQ(save.Status, 0) << save.Err;

    const auto planned = nlohmann::json::parse(dryRun.Out);
    const auto saved = nlohmann::json::parse(save.Out);
    EXPECT_EQ(planned["dryRun"], true);
    EXPECT_TRUE(planned["written"].is_null());
    EXPECT_EQ(saved["dryRun"], false);
    for (const char* field : {"sceneriesIn", "sceneriesOut", "missionsIn", "missionsOut", "options",
                              "careers", "changing", "unchanged"}) {
        EXPECT_EQ(planned[field], saved[field]) << field;
    }
    EXPECT_EQ(saved["written"], saved["changing"]);
    EXPECT_EQ(
        planned["sceneriesOut"],
        nlohmann::json::parse("[{\"name\": \"" + Cp1252ToUtf8(choice.out.Name) +
                              "\", \"folder\": \"" + Cp1252ToUtf8(choice.out.Folder) + "\"}]"));
    EXPECT_EQ(planned["careers"][0]["dropped"],
              nlohmann::json::array({Cp1252ToUtf8(choice.out.Folder)}));
    EXPECT_EQ(planned["options"], nlohmann::json::parse(R"([{"option": "WriteKM", "on": true}])"));
    // Named as the game names them; each backup the save names is there, and the text tells
    // the same files.
    ASSERT_EQ(saved["backups"].size(), 1u);
    for (const auto& backup : saved["backups"]) {
        std::string name = backup.get<std::string>();
        std::replace(name.begin(), name.end(), '\\', '/');
        EXPECT_TRUE(fs::exists(game.folder.Path() / PathFromUtf8(name))) << name;
    }
    for (const auto& file : planned["changing"]) {
        std::string name = file.get<std::string>();
        std::replace(name.begin(), name.end(), '\\', kWindows ? '\\' : '/');
        EXPECT_NE(text.Out.find("  " + name + "\n"), std::string::npos) << name << text.Out;
    }
}

// `list` tells, from the note of the last save, which of the game's files do not hold the
// choice: none noted before a save, the file put back by hand, everything after a save that
// stopped part-way.
TEST(CliSave, ListTellsWhichGameFilesDoNotHoldTheChoice) {
    TGame game;
    const auto unsaved = [&game] {
        const TRun list = game.Run({"list", "--json"});
        EXPECT_EQ(list.Status, 0) << list.Err;
        return nlohmann::json::parse(list.Out)["unsaved"];
    };
    EXPECT_TRUE(unsaved().is_null());
    EXPECT_NE(game.Run({"list"}).Out.find("\nGame files: no save of ZR9 Manager noted\n"),
              std::string::npos);

    ASSERT_EQ(
        game.Run({"select", "--all-sceneries", "--all-missions", "--profile", game.FirstProfile()})
            .Status,
        0);
    ASSERT_EQ(game.Run({"save"}).Status, 0);
    EXPECT_EQ(unsaved(), nlohmann::json::array());
    EXPECT_NE(game.Run({"list"}).Out.find("\nGame files: hold this choice\n"), std::string::npos);

    const std::string database = game.Bytes("FrontEnd/zr9.ds");
    test::WriteBytes(game.folder / "FrontEnd" / "zr9.ds", game.Bytes("FrontEnd/ZR9.bak"));
    EXPECT_EQ(unsaved(), nlohmann::json::parse(R"(["FrontEnd\\ZR9.ds"])"));
    EXPECT_NE(game.Run({"list"}).Out.find("\nGame files: changes not saved yet:\n  " +
                                          Shown(fs::path("FrontEnd") / "ZR9.ds") + "\n"),
              std::string::npos);
    test::WriteBytes(game.folder / "FrontEnd" / "zr9.ds", database);
    EXPECT_EQ(unsaved(), nlohmann::json::array());

    if (std::string_view(ZR9_FAILING_WRITES_PATH).empty()) {
        return;  // the writes fail through a preloaded library, which only Linux has
    }
    ASSERT_EQ(game.Run({"unselect", "--all-missions"}).Status, 0);
    const TRun stopped = game.Run(
        {"save"}, {std::string("LD_PRELOAD=") + ZR9_FAILING_WRITES_PATH, "ZR9_FAIL_PATH=career.zrc",
                   "ZR9_FAIL_AS=full", "ASAN_OPTIONS=verify_asan_link_order=0"});
    ASSERT_EQ(stopped.Status, 1);
    // The database stands written, the career not; the note says the save did not end.
    EXPECT_NE(stopped.Out.find("Wrote "), std::string::npos) << stopped.Out;
    EXPECT_EQ(unsaved(), nlohmann::json::parse("[\"FrontEnd\\\\ZR9.ds\", "
                                               "\"FrontEnd\\\\Runtime.fxp\", \"ZR9-Saves\\\\" +
                                               game.FirstProfile() + "\\\\career.zrc\"]"));
}

TEST(CliSave, FailuresWriteNothingAndExitWithOne) {
    struct TCase {
        std::vector<std::string> args;
        const char* reported;
    };
    const TCase cases[] = {
        {{"select", "--profile", "Nobody"}, "Unknown profile: \"Nobody\"; known: "},
        {{"unselect", "--scenery", "No Such Folder"}, "Unknown scenery"},
        {{"select", "--mission", "nothing.MIS"}, "Unknown mission"},
        {{"select", "--option", "Turbo"}, "Unknown option"},
    };
    TGame game;
    ASSERT_EQ(game.Run({"list"}).Status, 0);  // makes the one-time backups
    const TFolderSnapshot before = SnapshotOf(game.folder.Path());
    for (const TCase& c : cases) {
        const TRun run = game.Run(c.args);
        EXPECT_EQ(run.Status, 1) << c.reported;
        EXPECT_NE(run.Err.find(c.reported), std::string::npos) << run.Err;
        EXPECT_EQ(ChangedFiles(before, SnapshotOf(game.folder.Path())), std::vector<std::string>{})
            << c.reported;
    }
    EXPECT_EQ(game.Run({"save", "--no-such-flag"}).Status, 2);
}

// A full disk, or a folder the user may not write, while each file of the save is written: the
// save stops there, naming the file; every file is then either as it was or as a good save
// writes it, and nothing half written or temporary is left.
TEST(CliSave, AWriteThatFailsLeavesNoFileHalfWritten) {
    if (std::string_view(ZR9_FAILING_WRITES_PATH).empty()) {
        GTEST_SKIP() << "the writes fail through a preloaded library, which only Linux has";
    }
    const test::TGoodSave good = test::SaveEverything();

    for (const auto& [failAs, reported] :
         {std::pair{"full", "Disk full"}, std::pair{"unwritable", "I/O error 13"}}) {
        // In the order the save writes them: the files before the failing one stay written,
        // and the save names them.
        const std::vector<const char*> written = {"zr9.ds", "Runtime.fxp", "career.zrc",
                                                  "ZR9Man.ini"};
        for (std::size_t at = 0; at < written.size(); ++at) {
            const char* failing = written[at];
            SCOPED_TRACE(std::string(failAs) + " " + failing);
            TGame game;
            good.Choose(game);
            const TRun run =
                game.Run({"save"}, {std::string("LD_PRELOAD=") + ZR9_FAILING_WRITES_PATH,
                                    std::string("ZR9_FAIL_PATH=") + failing,
                                    std::string("ZR9_FAIL_AS=") + failAs,
                                    "ASAN_OPTIONS=verify_asan_link_order=0"});
            EXPECT_EQ(run.Status, 1);
            EXPECT_NE(run.Err.find(reported), std::string::npos) << run.Err;
            EXPECT_NE(run.Err.find(failing), std::string::npos) << run.Err;
            EXPECT_EQ(test::Count(run.Out, "Wrote "), at) << run.Out;

            test::ExpectEveryFileOldOrNew(SnapshotOf(game.folder.Path()), good);
        }
    }
}

}  // namespace
}  // namespace zr9
