// backups, restore originals and restore career through the built zr9man-cli, on generated
// game folders.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

#include "tests/cli/CliSaveFixture.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/RunCli.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::ChangedFiles;
using test::ReadBytes;
using test::ShownGameName;
using test::SnapshotOf;
using test::TFolderSnapshot;
using test::TGame;
using test::TRun;

// Backups the tests make by hand, with names the tool gives them, long before any save.
constexpr char kOlder[] = "Career 2001-02-03 04-05-06.bak";
constexpr char kOlderSecond[] = "Career 2001-02-03 04-05-06 (2).bak";
constexpr char kKeptDatabase[] = "ZR9 2001-02-03 04-05-06.bak";
constexpr char kDamagedDatabase[] = "ZR9 2001-02-03 04-05-07.bak";
constexpr char kDamagedScript[] = "Runtime 2001-02-03 04-05-07.bak";
constexpr char kPartDatabase[] = "ZR9 2001-02-03 04-05-09.bak";

// A demo folder after a save of every add-on for its first profile.
struct TSavedGame : TGame {
    TSavedGame() {
        EXPECT_EQ(Run({"select", "--all-sceneries", "--all-missions", "--profile", FirstProfile()})
                      .Status,
                  0);
        EXPECT_EQ(Run({"save"}).Status, 0);
    }
    fs::path Profile() const { return folder / "ZR9-Saves" / FirstProfile(); }
    std::string Career() const { return ReadBytes(Profile() / "career.zrc"); }
};

// The name after "Kept " in the output, in the folder `folder` (a game name).
std::string KeptName(const std::string& out, const std::string& folder) {
    const std::string prefix = "Kept " + ShownGameName(folder + "\\");
    const std::size_t at = out.find(prefix);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t from = at + prefix.size();
    return out.substr(from, out.find('\n', from) - from);
}

TEST(CliBackups, ListsEveryBackupNewestFirstAndTellsWhetherItReadsWhole) {
    TSavedGame game;
    test::WriteBytes(game.Profile() / kOlder, game.Career());
    test::WriteBytes(game.Profile() / kOlderSecond, "not a career");
    test::WriteBytes(game.Profile() / "Career old.bak", game.Career());  // not a name of the tool's

    const TRun text = game.Run({"backups"});
    const TRun json = game.Run({"backups", "--json"});

    ASSERT_EQ(text.Status, 0) << text.Err;
    const std::string profile = ShownGameName("ZR9-Saves\\" + game.FirstProfile() + "\\");
    const std::vector<std::string> order = {
        ShownGameName("FrontEnd\\ZR9.bak") + ": the database before",
        ShownGameName("FrontEnd\\Runtime.bak") + ": the menu script before", profile + "Career 20",
        profile + kOlderSecond + ": the career of profile", profile + kOlder};
    std::size_t at = 0;
    for (const std::string& line : order) {
        const std::size_t found = text.Out.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << "\n" << text.Out;
        at = found == std::string::npos ? at : found;
    }
    EXPECT_EQ(text.Out.find("Career old.bak"), std::string::npos) << text.Out;
    EXPECT_NE(text.Out.find(std::string(kOlderSecond) + ": the career of profile \"" +
                            game.FirstProfile() + "\", 12 bytes, "),
              std::string::npos)
        << text.Out;

    ASSERT_EQ(json.Status, 0) << json.Err;
    const nlohmann::json backups = nlohmann::json::parse(json.Out).at("backups");
    ASSERT_EQ(backups.size(), 5u) << json.Out;
    EXPECT_EQ(backups[0].at("file"), "FrontEnd\\ZR9.bak");
    EXPECT_EQ(backups[0].at("kind"), "database");
    EXPECT_EQ(backups[0].at("oneTime"), true);
    EXPECT_EQ(backups[0].at("size"), ReadBytes(game.folder / "FrontEnd/ZR9.bak").size());
    // JSON names files as the game does, on every system.
    EXPECT_EQ(backups[3].at("file"), "ZR9-Saves\\" + game.FirstProfile() + "\\" + kOlderSecond);
    EXPECT_EQ(backups[3].at("profile"), game.FirstProfile());
    EXPECT_EQ(backups[3].at("whole"), false);
    EXPECT_TRUE(backups[3].at("problem").is_string());
    EXPECT_EQ(backups[4].at("whole"), true);
    EXPECT_TRUE(backups[4].at("problem").is_null());
}

// A career put back is undone by putting back the backup that the restore kept.
TEST(CliRestore, ACareerPutBackKeepsTheOneItReplacesAndIsUndoneByRestoringThat) {
    TSavedGame game;
    const std::string saved = game.Career();

    // The newest backup is the one the save made: the career before it.
    const TRun dryRun =
        game.Run({"restore", "career", game.FirstProfile(), "--latest", "--dry-run"});
    ASSERT_EQ(dryRun.Status, 0) << dryRun.Err;
    EXPECT_NE(dryRun.Out.find("Would restore " + ShownGameName("ZR9-Saves\\")), std::string::npos)
        << dryRun.Out;
    const TFolderSnapshot before = SnapshotOf(game.folder.Path());
    const TRun restore = game.Run({"restore", "career", game.FirstProfile(), "--latest"});
    ASSERT_EQ(restore.Status, 0) << restore.Err;
    const std::string kept = KeptName(restore.Out, "ZR9-Saves\\" + game.FirstProfile());
    ASSERT_FALSE(kept.empty()) << restore.Out;
    EXPECT_EQ(ReadBytes(game.Profile() / kept), saved);
    const std::string older = game.Career();
    EXPECT_NE(older, saved);
    std::vector<std::string> changed = ChangedFiles(before, SnapshotOf(game.folder.Path()));
    const std::string profile = "ZR9-Saves/" + game.FirstProfile() + "/";
    // The note of the last save goes: it no longer tells what the game's files hold.
    EXPECT_EQ(changed, (std::vector<std::string>{profile + "ZR9Man.rows", profile + "career.zrc",
                                                 "ZR9Man.saved", profile + kept}));

    const TRun undo = game.Run({"restore", "career", game.FirstProfile(), kept});
    ASSERT_EQ(undo.Status, 0) << undo.Err;
    EXPECT_EQ(game.Career(), saved);

    // A path to the backup in the profile's folder names it as well.
    test::WriteBytes(game.Profile() / kOlder, older);
    ASSERT_EQ(
        game.Run({"restore", "career", game.FirstProfile(), PathToUtf8(game.Profile() / kOlder)})
            .Status,
        0);
    EXPECT_EQ(game.Career(), older);

    // Whose rows a backup holds is not recorded: the next save says so.
    const TRun save = game.Run({"save"});
    ASSERT_EQ(save.Status, 0) << save.Err;
    EXPECT_NE(save.Err.find("it was put back from a backup"), std::string::npos) << save.Err;
}

TEST(CliRestore, ABackupThatIsDamagedMissingOrNotTheToolsIsRefusedAndNothingIsWritten) {
    TSavedGame game;
    test::TempFolder outside;
    test::WriteBytes(game.Profile() / kOlder, "not a career");
    test::WriteBytes(game.Profile() / "career old.bak", game.Career());
    test::WriteBytes(outside / "Career 2001-02-03 04-05-07.bak", game.Career());
    std::error_code noLinks;  // Windows makes none for a plain user
    fs::create_symlink(outside / "Career 2001-02-03 04-05-07.bak",
                       game.Profile() / "Career 2001-02-03 04-05-07.bak", noLinks);
    const std::string other = PathToUtf8(game.folder / "ZR9-Saves" / "Yara" / kOlder);
    test::WriteBytes(game.folder / "ZR9-Saves" / "Yara" / kOlder, game.Career());
    const std::string database = game.Bytes("FrontEnd/zr9.ds");
    test::WriteBytes(game.folder / "FrontEnd" / kDamagedDatabase, "not a database");
    test::TempFolder late;  // a database with a value of unknown kind in a late table
    gamegen::TGameFolderOptions lateDamage = gamegen::DemoPreset();
    lateDamage.Broken = gamegen::TBrokenKind::DatabaseUnknownTag;
    gamegen::GenerateGameFolder(late.Path(), lateDamage);
    test::WriteBytes(game.folder / "FrontEnd" / kPartDatabase, ReadBytes(late / "FrontEnd/zr9.ds"));
    // More lines than the game reads.
    test::WriteBytes(game.folder / "FrontEnd" / kDamagedScript, std::string(32002, '\n'));
    test::WriteBytes(game.folder / "FrontEnd" / "ZR9 old.bak", database);
    test::WriteBytes(game.folder / "AddOns" / kKeptDatabase, database);
    test::WriteBytes(outside / kKeptDatabase, database);
    fs::create_symlink(outside / kKeptDatabase, game.folder / "FrontEnd" / kKeptDatabase, noLinks);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string reported;
    };
    const std::string profile = game.FirstProfile();
    const std::vector<Case> cases = {
        {{"restore", "career", profile, kOlder}, 1, "it does not read whole"},
        {{"restore", "career", profile, "Career 2001-02-03 04-05-08.bak"}, 1, "it is missing"},
        {{"restore", "career", profile, "career old.bak"}, 1, "it restores no other file"},
        {{"restore", "career", profile, other}, 1, "it is not in the folder of the career"},
        {{"restore", "career", profile, "Career 2001-02-03 04-05-07.bak"},
         1,
         "Link out of the game folder"},
        {{"restore", "career", "Nobody", "--latest"}, 1, "Unknown profile"},
        {{"restore", "career", profile}, 2, "BACKUP or --latest"},
        {{"restore", "career", profile, kOlder, "--latest"}, 2, "excludes"},
        {{"restore"}, 2, ""},
        {{"restore", "originals", "--latest"}, 2, ""},
        {{"restore", "file", kDamagedDatabase}, 1, "it does not read whole"},
        {{"restore", "file", kPartDatabase},
         1,
         "it does not read whole: File was read only in part: reading stopped at byte"},
        {{"restore", "file", std::string("FrontEnd/") + kDamagedScript},
         1,
         "it does not read whole"},
        {{"restore", "file", "ZR9 2001-02-03 04-05-08.bak"}, 1, "it is missing"},
        {{"restore", "file", "ZR9 old.bak"}, 1, "puts back no other file"},
        {{"restore", "file", "FrontEnd/ZR9.bak"}, 1, "puts back no other file"},
        {{"restore", "file", kOlder}, 1, "puts back no other file"},
        {{"restore", "file", std::string("AddOns/") + kKeptDatabase},
         1,
         "it is not in the folder of the file"},
        {{"restore", "file", kKeptDatabase}, 1, "Link out of the game folder"},
        {{"restore", "file"}, 2, "BACKUP"},
    };
    const TFolderSnapshot before = SnapshotOf(game.folder.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        if (noLinks && c.reported == "Link out of the game folder") {
            continue;
        }
        const TRun run = game.Run(c.args);
        EXPECT_EQ(run.Status, c.status);
        EXPECT_NE(run.Err.find(c.reported), std::string::npos) << run.Err;
        EXPECT_EQ(ChangedFiles(before, SnapshotOf(game.folder.Path())), std::vector<std::string>{});
    }

    test::WriteBytes(game.folder / "FrontEnd/ZR9.bak", "not a database");
    const TFolderSnapshot damaged = SnapshotOf(game.folder.Path());
    const TRun originals = game.Run({"restore", "originals"});
    EXPECT_EQ(originals.Status, 1);
    EXPECT_NE(originals.Err.find("ZR9.bak"), std::string::npos) << originals.Err;
    EXPECT_NE(originals.Err.find("it does not read whole"), std::string::npos) << originals.Err;
    EXPECT_EQ(ChangedFiles(damaged, SnapshotOf(game.folder.Path())), std::vector<std::string>{});
}

bool IsBackupName(const std::string& file) {
    static const std::regex stamped(
        ".*/(Career|ZR9|Runtime) \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d( \\(\\d+\\))?\\.bak");
    return std::regex_match(file, stamped);
}

// The files a good restore of the originals leaves, but for the backups it names by the time.
TFolderSnapshot WithoutBackups(const TFolderSnapshot& files) {
    TFolderSnapshot kept;
    for (const auto& [name, bytes] : files) {
        if (!IsBackupName(name)) {
            kept[name] = bytes;
        }
    }
    return kept;
}

TEST(CliRestore, OriginalsPutBackTheGamesFilesUncheckAddonsAndKeepTheProgressForLater) {
    TSavedGame game;
    const TFolderSnapshot saved = SnapshotOf(game.folder.Path());

    const TRun restore = game.Run({"restore", "originals"});

    ASSERT_EQ(restore.Status, 0) << restore.Err;
    EXPECT_EQ(game.Bytes("FrontEnd/zr9.ds"), game.Bytes("FrontEnd/ZR9.bak"));
    EXPECT_EQ(game.Bytes("FrontEnd/Runtime.fxp"), game.Bytes("FrontEnd/Runtime.bak"));
    const std::string database = KeptName(restore.Out, "FrontEnd");
    ASSERT_NE(database.find("ZR9 "), std::string::npos) << restore.Out;
    EXPECT_EQ(ReadBytes(game.folder / "FrontEnd" / database), saved.at("FrontEnd/zr9.ds"));
    const std::string settings = game.Bytes("ZR9Man.ini");
    EXPECT_NE(settings.find("Profiles:\r\n" + game.FirstProfile() + "\r\n"), std::string::npos);
    EXPECT_NE(settings.find("Sceneries:\r\n\r\nMissions:\r\n\r\nRuntime:\r\n"), std::string::npos)
        << settings;
    EXPECT_LT(game.Career().size(),
              saved.at("ZR9-Saves/" + game.FirstProfile() + "/career.zrc").size());

    // Chosen and saved again, the career gets its add-on rows back from the store.
    ASSERT_EQ(
        game.Run({"select", "--all-sceneries", "--all-missions", "--option", "SceneryBG"}).Status,
        0);
    ASSERT_EQ(game.Run({"save"}).Status, 0);
    // The careers of the other profiles have a record of their own now.
    const TFolderSnapshot now = SnapshotOf(game.folder.Path());
    for (const auto& [name, bytes] : WithoutBackups(saved)) {
        EXPECT_TRUE(now.contains(name) && now.at(name) == bytes) << name << " is not as saved";
    }
}

// The database and the script a restore of the originals replaced are put back from the
// backups it kept, each keeping in turn the file it replaces.
TEST(CliRestore, ARestoreOfTheOriginalsIsUndoneByRestoringTheFilesItKept) {
    TSavedGame game;
    const std::string database = game.Bytes("FrontEnd/zr9.ds");
    const std::string script = game.Bytes("FrontEnd/Runtime.fxp");
    const TRun restore = game.Run({"restore", "originals"});
    ASSERT_EQ(restore.Status, 0) << restore.Err;
    const std::string original = game.Bytes("FrontEnd/zr9.ds");
    std::string keptDatabase;
    std::string keptScript;
    for (const fs::directory_entry& entry : fs::directory_iterator(game.folder / "FrontEnd")) {
        const std::string name = PathToUtf8(entry.path().filename());
        if (IsBackupName("/" + name)) {
            (name.starts_with("ZR9 ") ? keptDatabase : keptScript) = name;
        }
    }
    ASSERT_FALSE(keptDatabase.empty() || keptScript.empty()) << restore.Out;

    const TFolderSnapshot restored = SnapshotOf(game.folder.Path());
    const TRun dryRun = game.Run({"restore", "file", "FrontEnd/" + keptDatabase, "--dry-run"});
    ASSERT_EQ(dryRun.Status, 0) << dryRun.Err;
    EXPECT_NE(dryRun.Out.find("Would restore " + ShownGameName("FrontEnd\\zr9.ds") + " from " +
                              ShownGameName("FrontEnd\\" + keptDatabase)),
              std::string::npos)
        << dryRun.Out;
    EXPECT_EQ(ChangedFiles(restored, SnapshotOf(game.folder.Path())), std::vector<std::string>{});

    const TRun undo = game.Run({"restore", "file", "FrontEnd/" + keptDatabase});
    ASSERT_EQ(undo.Status, 0) << undo.Err;
    EXPECT_EQ(game.Bytes("FrontEnd/zr9.ds"), database);
    const std::string keptAgain = KeptName(undo.Out, "FrontEnd");
    ASSERT_FALSE(keptAgain.empty()) << undo.Out;
    EXPECT_EQ(ReadBytes(game.folder / "FrontEnd" / keptAgain), original);

    ASSERT_EQ(game.Run({"restore", "file", keptScript}).Status, 0);
    EXPECT_EQ(game.Bytes("FrontEnd/Runtime.fxp"), script);
}

// A full disk, or a folder the user may not write, at each file a restore of the originals
// writes: every file is then as it was or as a good restore leaves it.
TEST(CliRestore, AWriteThatFailsInTheMiddleLeavesEveryFileOldOrNew) {
    if (std::string_view(ZR9_FAILING_WRITES_PATH).empty()) {
        GTEST_SKIP() << "the writes fail through a preloaded library, which only Linux has";
    }
    TSavedGame good;
    const TFolderSnapshot before = WithoutBackups(SnapshotOf(good.folder.Path()));
    ASSERT_EQ(good.Run({"restore", "originals"}).Status, 0);
    const TFolderSnapshot after = WithoutBackups(SnapshotOf(good.folder.Path()));

    for (const char* failing :
         {"zr9.ds", "Runtime.fxp", "career.zrc", "ZR9Man.rows", "ZR9Man.ini"}) {
        SCOPED_TRACE(failing);
        TSavedGame game;
        const TRun run = game.Run(
            {"restore", "originals"},
            {std::string("LD_PRELOAD=") + ZR9_FAILING_WRITES_PATH,
             std::string("ZR9_FAIL_PATH=") + failing, "ASAN_OPTIONS=verify_asan_link_order=0"});
        EXPECT_EQ(run.Status, 1);
        EXPECT_NE(run.Err.find("Disk full"), std::string::npos) << run.Err;
        for (const auto& [name, bytes] : SnapshotOf(game.folder.Path())) {
            const bool old = before.contains(name) && before.at(name) == bytes;
            const bool restored = after.contains(name) && after.at(name) == bytes;
            EXPECT_TRUE(old || restored || IsBackupName(name)) << name << " is neither old nor new";
        }
    }
}

}  // namespace
}  // namespace zr9
