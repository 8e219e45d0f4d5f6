// What zr9man-cli writes in a game folder that someone else prepared: links, FIFOs and leftovers
// where the tool writes, a second ZR9 Manager at work, files the player protected or owns, the
// game's files in two letter cases. POSIX systems alone: links, FIFOs, owners and root.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/GameFiles.h"
#include "tests/cli/CliSaveFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/OtherWriter.h"
#include "tests/support/RunCli.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::ChangedFiles;
using test::ReadBytes;
using test::SnapshotOf;
using test::TFolderSnapshot;
using test::TGame;
using test::TOtherWriter;
using test::TRun;
using test::WriteBytes;

// The demo folder's profiles with careers.
constexpr char kSten[] = "Sten";
constexpr char kYara[] = "Yara";

fs::path Profile(const TGame& game, const char* name) {
    return game.folder / "ZR9-Saves" / name;
}

// A demo folder with Sten and every add-on selected, its one-time backups made; and a folder
// beside it that stands for the rest of the player's disk.
struct TPreparedGame {
    TPreparedGame() {
        EXPECT_EQ(
            game.Run({"select", "--all-sceneries", "--all-missions", "--profile", kSten}).Status,
            0);
        WriteBytes(outside / "authorized_keys", "the player's own file");
    }
    TGame game;
    test::TempFolder outside;
};

// The bytes of the career backups in a profile folder, which are files of their own, never
// links to the career they keep.
std::vector<std::string> Backups(const fs::path& profile) {
    std::vector<std::string> backups;
    for (const auto& entry : fs::directory_iterator(profile)) {
        if (entry.path().extension() == ".bak") {
            EXPECT_FALSE(entry.is_symlink()) << entry.path();
            backups.push_back(ReadBytes(entry.path()));
        }
    }
    return backups;
}

// Whatever an interrupted run, or someone else, left at the name "Career.new" is removed as an
// entry: never followed, never opened, so no other career, no file outside the game folder and
// no career's own inode is written through it.
TEST(CliTrust, AnythingStandingAtCareerNewIsRemovedAndNeverWrittenThrough) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& leftover, const TPreparedGame&)> plant;
    };
    const std::vector<Case> cases = {
        {"a link to another profile's career",
         [](const fs::path& leftover, const TPreparedGame&) {
             fs::create_symlink(fs::path("..") / kYara / "career.zrc", leftover);
         }},
        {"a link out of the game folder",
         [](const fs::path& leftover, const TPreparedGame& prepared) {
             fs::create_symlink(prepared.outside / "authorized_keys", leftover);
         }},
        {"a hard link to the career",
         [](const fs::path& leftover, const TPreparedGame&) {
             fs::create_hard_link(leftover.parent_path() / "career.zrc", leftover);
         }},
        {"a FIFO", [](const fs::path& leftover,
                      const TPreparedGame&) { ASSERT_EQ(::mkfifo(leftover.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPreparedGame prepared;
        const fs::path sten = Profile(prepared.game, kSten);
        const std::string career = ReadBytes(sten / "career.zrc");
        const std::string yara = ReadBytes(Profile(prepared.game, kYara) / "career.zrc");
        c.plant(sten / "Career.new", prepared);

        const TRun run = prepared.game.Run({"save"});

        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_FALSE(fs::exists(fs::symlink_status(sten / "Career.new")));
        EXPECT_EQ(ReadBytes(Profile(prepared.game, kYara) / "career.zrc"), yara);
        EXPECT_EQ(ReadBytes(prepared.outside / "authorized_keys"), "the player's own file");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(sten / "career.zrc")));
        EXPECT_NE(ReadBytes(sten / "career.zrc"), career);
        EXPECT_EQ(Backups(sten), std::vector<std::string>{career});
    }
}

// A game folder may come from an archive of someone else's: a file the tool would write whose
// link leads out of the game folder stops the command before anything is written, naming the
// link and where it leads.
TEST(CliTrust, ALinkOutOfTheGameFolderStopsTheCommandBeforeAnyWrite) {
    struct Case {
        const char* linked;  // relative to the game folder
        std::vector<std::string> command;
    };
    const std::vector<Case> cases = {
        {"ZR9Man.ini", {"select", "--profile", kYara}},
        {"FrontEnd/Runtime.fxp", {"save"}},
        {"FrontEnd/zr9.ds", {"save"}},
        {"ZR9-Saves/Sten/career.zrc", {"save"}},
        {"ZR9-Saves/Sten", {"save"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linked);
        TPreparedGame prepared;
        const fs::path link = prepared.game.folder / c.linked;
        const fs::path target = prepared.outside.Path() / link.filename();
        fs::rename(link, target);
        fs::create_symlink(target, link);
        const TFolderSnapshot game = SnapshotOf(prepared.game.folder.Path());
        const TFolderSnapshot outside = SnapshotOf(prepared.outside.Path());

        const TRun run = prepared.game.Run(c.command);

        EXPECT_EQ(run.Status, 1) << run.Err;
        EXPECT_NE(run.Err.find("Link out of the game folder"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(target.string()), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out.find("Wrote"), std::string::npos) << run.Out;
        EXPECT_EQ(ChangedFiles(game, SnapshotOf(prepared.game.folder.Path())),
                  std::vector<std::string>{});
        EXPECT_EQ(ChangedFiles(outside, SnapshotOf(prepared.outside.Path())),
                  std::vector<std::string>{});
    }
}

// A link inside the game folder must not make one file the tool writes land on another it
// must keep: such a link stops the command, and the dry run, before anything is written,
// naming the link, where it leads and what it would overwrite.
TEST(CliTrust, ALinkOntoAnotherOfTheToolsFilesStopsTheCommandBeforeAnyWrite) {
    struct Case {
        const char* what;
        const char* link;                                       // relative to the game folder
        std::function<fs::path(const fs::path& game)> leadsTo;  // relative to the link's folder
        std::vector<std::vector<std::string>> commands;
        const char* overwritten;
    };
    const std::vector<std::vector<std::string>> save = {{"save", "--dry-run"}, {"save"}};
    const std::vector<std::vector<std::string>> select = {{"select", "--profile", kSten}};
    const auto to = [](const char* target) {
        return [target](const fs::path&) { return fs::path(target); };
    };
    const std::vector<Case> cases = {
        {"the settings onto a career", "ZR9Man.ini", to("ZR9-Saves/Sten/career.zrc"), select,
         "the career of profile \"Sten\""},
        // The demo's career of Yara is spelled "Career.zrc": the link leads nowhere yet.
        {"the settings onto a career spelled otherwise", "ZR9Man.ini",
         to("ZR9-Saves/Yara/career.zrc"), select, "the career of profile \"Yara\""},
        {"the settings onto the lock file", "ZR9Man.ini", to("ZR9Man.lock"), select,
         "the lock file ZR9Man.lock"},
        {"the database onto its backup", "FrontEnd/zr9.ds", to("ZR9.bak"), save,
         "the backup FrontEnd\\ZR9.bak"},
        {"a career onto an old backup of it", "ZR9-Saves/Sten/career.zrc",
         [](const fs::path& game) {
             const fs::path sten = game / "ZR9-Saves" / kSten;
             fs::copy_file(sten / "career.zrc", sten / "Career 2008-01-01 10-00-00.bak");
             return fs::path("Career 2008-01-01 10-00-00.bak");
         },
         save, "a backup"},
        {"the script onto an add-on's file", "FrontEnd/Runtime.fxp",
         [](const fs::path& game) {
             for (const auto& entry : fs::recursive_directory_iterator(game / "AddOns")) {
                 if (entry.is_regular_file()) {
                     return fs::path("..") / entry.path().lexically_relative(game);
                 }
             }
             ADD_FAILURE() << "no add-on file";
             return fs::path();
         },
         save, "a file of the add-ons"},
    };
    for (const Case& c : cases) {
        for (const std::vector<std::string>& command : c.commands) {
            SCOPED_TRACE(std::string(c.what) + ": " + command.back());
            TPreparedGame prepared;
            const fs::path link = prepared.game.folder / c.link;
            const fs::path target = c.leadsTo(prepared.game.folder.Path());
            fs::remove(link);
            fs::create_symlink(target, link);
            const TFolderSnapshot before = SnapshotOf(prepared.game.folder.Path());

            const TRun run = prepared.game.Run(command);

            EXPECT_EQ(run.Status, 1) << run.Err;
            EXPECT_NE(run.Err.find("Link onto another file of the game folder"), std::string::npos)
                << run.Err;
            EXPECT_NE(run.Err.find(c.overwritten), std::string::npos) << run.Err;
            EXPECT_NE(run.Err.find("(file \"" + link.string() + "\")"), std::string::npos)
                << run.Err;
            EXPECT_EQ(run.Out.find("Wrote"), std::string::npos) << run.Out;
            EXPECT_EQ(ChangedFiles(before, SnapshotOf(prepared.game.folder.Path())),
                      std::vector<std::string>{});
            EXPECT_TRUE(fs::is_symlink(link));
        }
    }
}

// The start-up removes what an interrupted run left only inside the game folder, and only
// regular files of the tool's own pattern.
TEST(CliTrust, TheCleanupStaysInsideTheGameFolderAndLeavesLinksAlone) {
    TPreparedGame prepared;
    const fs::path& outside = prepared.outside.Path();
    WriteBytes(outside / "career.zrc", ReadBytes(Profile(prepared.game, kSten) / "career.zrc"));
    WriteBytes(outside / ".notes.zr9tmp.abcdef", "the player's notes");
    fs::create_symlink(outside, prepared.game.folder / "ZR9-Saves" / "Elsewhere");
    const fs::path frontEnd = prepared.game.folder / "FrontEnd";
    fs::create_symlink(outside / "authorized_keys", frontEnd / ".keys.zr9tmp.abcdef");
    WriteBytes(frontEnd / ".zr9.ds.zr9tmp.a1b2c3", "left by a killed save");

    const TRun run = prepared.game.Run({"list"});

    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadBytes(outside / ".notes.zr9tmp.abcdef"), "the player's notes");
    EXPECT_TRUE(fs::is_symlink(frontEnd / ".keys.zr9tmp.abcdef"));
    EXPECT_EQ(ReadBytes(outside / "authorized_keys"), "the player's own file");
    EXPECT_FALSE(fs::exists(frontEnd / ".zr9.ds.zr9tmp.a1b2c3"));
}

// Links that stay inside the game folder keep working: a linked career stays a link to its
// updated file and its backup holds the old bytes itself; two selected profiles that are one
// career file update it once.
TEST(CliTrust, LinksInsideTheGameFolderAreFollowedAndUpdatedOnce) {
    TPreparedGame prepared;
    const fs::path saves = prepared.game.folder / "ZR9-Saves";
    const fs::path sten = saves / kSten;
    const fs::path kept = prepared.game.folder / "Careers" / "sten.zrc";
    fs::create_directories(kept.parent_path());
    fs::rename(sten / "career.zrc", kept);
    fs::create_symlink(fs::path("..") / ".." / "Careers" / "sten.zrc", sten / "career.zrc");
    fs::create_directory_symlink(kSten, saves / "Twin");
    ASSERT_EQ(prepared.game.Run({"select", "--profile", "Twin"}).Status, 0);
    const std::string before = ReadBytes(kept);

    const TRun run = prepared.game.Run({"save"});

    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Err.find("is the career file of profile \"Sten\" too, which was updated once"),
              std::string::npos)
        << run.Err;
    EXPECT_EQ(test::Count(run.Out, "career.zrc"), 1u) << run.Out;
    EXPECT_TRUE(fs::is_symlink(sten / "career.zrc"));
    EXPECT_NE(ReadBytes(kept), before);
    EXPECT_EQ(Backups(sten), std::vector<std::string>{before});
}

// One writer at a time: a second one waits its patience out, then stops, writing nothing. Its
// waits are skipped by the preloaded library, whose clock moves on as it would have slept.
TEST(CliTrust, ASecondWriterStopsWithAClearMessageAndWritesNothing) {
    TPreparedGame prepared;
    const TOtherWriter other(prepared.game.folder.Path());
    const TFolderSnapshot before = SnapshotOf(prepared.game.folder.Path());

    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"save"}, {"select", "--profile", kYara}}) {
        const TRun run = prepared.game.Run(
            command, {std::string("LD_PRELOAD=") + ZR9_FAILING_WRITES_PATH, "ZR9_SKIP_WAITS=1",
                      "ASAN_OPTIONS=verify_asan_link_order=0"});

        EXPECT_EQ(run.Status, 1) << command[0];
        EXPECT_NE(run.Err.find("another ZR9 Manager is saving this game folder"), std::string::npos)
            << run.Err;
        EXPECT_EQ(ChangedFiles(before, SnapshotOf(prepared.game.folder.Path())),
                  std::vector<std::string>{})
            << command[0];
    }
}

// A run that only reads starts while a save runs, and leaves that save's temporary files
// alone; once the save is over, the next start-up clears what it left.
TEST(CliTrust, AStartUpLeavesTheTemporaryFilesOfARunningSaveAlone) {
    TPreparedGame prepared;
    const fs::path temporary = prepared.game.folder / "FrontEnd" / ".zr9.ds.zr9tmp.a1b2c3";
    WriteBytes(temporary, "a save in progress");
    {
        const TOtherWriter other(prepared.game.folder.Path());
        EXPECT_EQ(prepared.game.Run({"list"}).Status, 0);
        EXPECT_TRUE(fs::exists(temporary));
    }
    EXPECT_EQ(prepared.game.Run({"list"}).Status, 0);
    EXPECT_FALSE(fs::exists(temporary));
}

// Two saves at once, as two windows or scripts may start them: the second waits for the
// first, and both succeed, each career backup kept.
TEST(CliTrust, TwoSavesAtOnceBothSucceed) {
    TPreparedGame prepared;
    const std::string career = ReadBytes(Profile(prepared.game, kSten) / "career.zrc");
    TRun first;
    std::thread other([&] { first = prepared.game.Run({"save"}); });
    const TRun second = prepared.game.Run({"save"});
    other.join();

    EXPECT_EQ(first.Status, 0) << first.Err;
    EXPECT_EQ(second.Status, 0) << second.Err;
    const std::vector<std::string> backups = Backups(Profile(prepared.game, kSten));
    EXPECT_EQ(backups.size(), 2u);
    EXPECT_NE(std::find(backups.begin(), backups.end(), career), backups.end());
}

// Everything the save can check is checked before its first write, and the dry run checks
// the same: a file the player write-protected (for root too, as rm takes a file without any
// write permission), a database read only in part.
TEST(CliTrust, WhatCanBeCheckedStopsTheSaveAndTheDryRunBeforeAnyWrite) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& game)> prepare;
        std::string reported;
    };
    const auto writeProtect = [](const char* file) {
        return [file](const fs::path& game) { fs::permissions(game / file, fs::perms(0444)); };
    };
    const std::vector<Case> cases = {
        {"a write-protected career", writeProtect("ZR9-Saves/Sten/career.zrc"), "career.zrc"},
        {"a write-protected settings file", writeProtect("ZR9Man.ini"), "ZR9Man.ini"},
        {"a write-protected database", writeProtect("FrontEnd/zr9.ds"), "zr9.ds"},
        {"a database read only in part",
         [](const fs::path& game) {
             TGame broken;
             fs::remove_all(broken.folder.Path());
             gamegen::TGameFolderOptions options = gamegen::DemoPreset();
             options.Broken = gamegen::TBrokenKind::DatabaseUnknownTag;
             gamegen::GenerateGameFolder(broken.folder.Path(), options);
             fs::copy_file(broken.folder / "FrontEnd" / "zr9.ds", game / "FrontEnd" / "zr9.ds",
                           fs::copy_options::overwrite_existing);
         },
         "File was read only in part"},
    };
    for (const Case& c : cases) {
        for (const bool dryRun : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (dryRun ? ", dry run" : ""));
            TPreparedGame prepared;
            c.prepare(prepared.game.folder.Path());
            const TFolderSnapshot before = SnapshotOf(prepared.game.folder.Path());

            const TRun run =
                prepared.game.Run(dryRun ? std::vector<std::string>{"save", "--dry-run"}
                                         : std::vector<std::string>{"save"});

            EXPECT_EQ(run.Status, 1) << run.Out;
            EXPECT_NE(run.Err.find(c.reported), std::string::npos) << run.Err;
            EXPECT_EQ(run.Out.find("Wrote"), std::string::npos) << run.Out;
            EXPECT_EQ(ChangedFiles(before, SnapshotOf(prepared.game.folder.Path())),
                      std::vector<std::string>{});
        }
    }
}

// The last error a run reports: why it stopped.
std::string ErrorLine(const std::string& err) {
    const std::size_t at = err.rfind("zr9man-cli: error: ");
    return at == std::string::npos ? "" : err.substr(at, err.find('\n', at) - at);
}

// What the save's writes would meet on the disk (something else than a file at a name it
// writes, a name the system cannot take) is found by the plan: the save stops before its first
// write, and the dry run stops the same way.
TEST(CliTrust, TheDryRunAndTheSaveStopAlikeBeforeAWriteThatWouldFail) {
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path& prepared)> gameFolder;  // set up from a demo
        const char* reported;
    };
    const std::vector<Case> cases = {
        {"a folder named ZR9Man.ini",
         [](const fs::path& game) {
             fs::remove(game / "ZR9Man.ini");
             fs::create_directory(game / "ZR9Man.ini");
             return game;
         },
         "I/O error 21: Is a directory: it is a folder, where ZR9 Manager writes a file"},
        {"a FIFO named ZR9Man.ini",
         [](const fs::path& game) {
             fs::remove(game / "ZR9Man.ini");
             EXPECT_EQ(::mkfifo((game / "ZR9Man.ini").c_str(), 0644), 0);
             return game;
         },
         "it is a FIFO, where ZR9 Manager writes a file"},
        // Room for the database's temporary name, ".zr9.ds.zr9tmp.abcdef", and not for the
        // script's, ".Runtime.fxp.zr9tmp.abcdef": the save would replace the database first.
        {"a game folder path too long for the script's temporary file",
         [](const fs::path& game) {
             constexpr std::size_t kLength = 4062;
             fs::path deep = game / "deep";
             while (deep.native().size() + 201 < kLength) {
                 deep /= std::string(200, 'd');
             }
             deep /= std::string(kLength - deep.native().size() - 1, 'e');
             fs::create_directories(deep);
             EXPECT_EQ(deep.native().size(), kLength);
             fs::rename(game / "FrontEnd", deep / "FrontEnd");
             EXPECT_EQ(test::RunCli({"-C", deep.string(), "select", "--option", "WriteKM"}).Status,
                       0);
             return deep;
         },
         "I/O error 36: File name too long: its temporary file .Runtime.fxp.zr9tmp.xxxxxx would "
         "be longer than the system takes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder prepared;
        gamegen::TGameFolderOptions options = gamegen::DemoPreset();
        options.WithSaves = options.WithSceneries = options.WithCars = options.WithMissions = false;
        gamegen::GenerateGameFolder(prepared.Path(), options);
        ASSERT_EQ(
            test::RunCli({"-C", prepared.Path().string(), "select", "--option", "WriteKM"}).Status,
            0);
        const fs::path game = c.gameFolder(prepared.Path());
        const TFolderSnapshot before = SnapshotOf(prepared.Path());

        const TRun dryRun = test::RunCli({"-C", game.string(), "save", "--dry-run"});
        const TRun save = test::RunCli({"-C", game.string(), "save"});

        EXPECT_EQ(dryRun.Status, 1) << dryRun.Out;
        EXPECT_EQ(save.Status, 1) << save.Out;
        EXPECT_NE(ErrorLine(save.Err).find(c.reported), std::string::npos) << save.Err;
        EXPECT_EQ(ErrorLine(dryRun.Err), ErrorLine(save.Err));
        EXPECT_EQ(save.Out.find("Wrote"), std::string::npos) << save.Out;
        EXPECT_EQ(ChangedFiles(before, SnapshotOf(prepared.Path())), std::vector<std::string>{});
    }
}

// A dry run writes and deletes nothing: no one-time backup, no lock file, no cleanup.
TEST(CliTrust, ADryRunWritesAndDeletesNothing) {
    TGame game;
    WriteBytes(game.folder / "FrontEnd" / ".zr9.ds.zr9tmp.a1b2c3", "someone's temporary file");
    const TFolderSnapshot before = SnapshotOf(game.folder.Path());

    const TRun run = game.Run({"save", "--dry-run"});

    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ChangedFiles(before, SnapshotOf(game.folder.Path())), std::vector<std::string>{});
}

// A save run as root (sudo) in a player's folder leaves every file the player's.
TEST(CliTrust, ASaveAsRootKeepsTheOwnerOfEveryFileItReplaces) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give files to another user";
    }
    TGame game;
    const test::TPlainUser player = test::PlainUser();
    for (const auto& entry : fs::recursive_directory_iterator(game.folder.Path())) {
        ASSERT_EQ(::lchown(entry.path().c_str(), player.Uid, player.Gid), 0);
    }
    ASSERT_EQ(::lchown(game.folder.Path().c_str(), player.Uid, player.Gid), 0);
    ASSERT_EQ(game.Run({"select", "--all-sceneries", "--profile", kSten}).Status, 0);

    const TRun run = game.Run({"save"});

    ASSERT_EQ(run.Status, 0) << run.Err;
    for (const char* file : {"FrontEnd/zr9.ds", "FrontEnd/Runtime.fxp", "FrontEnd/ZR9.bak",
                             "FrontEnd/Runtime.bak", "ZR9-Saves/Sten/career.zrc", "ZR9Man.ini"}) {
        struct stat info {};
        ASSERT_EQ(::stat((game.folder / file).c_str(), &info), 0) << file;
        EXPECT_EQ(info.st_uid, player.Uid) << file;
        EXPECT_EQ(info.st_gid, player.Gid) << file;
    }
}

// Started as root (sudo) in a player's folder, the tool works there as the player, and says
// so once: it copies no file the player could not read into the player's folder, and the lock
// file it makes, whatever root's umask, stays usable for the player's own later runs.
TEST(CliTrust, AsRootInAPlayersFolderTheToolWorksAsThePlayer) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can act as another user";
    }
    TGame game;
    const test::TPlainUser player = test::PlainUser();
    test::TempFolder closed;
    WriteBytes(closed / "Runtime.fxp", "root's own script");
    fs::permissions(closed.Path(), fs::perms::owner_all);
    const fs::path script = game.folder / "FrontEnd" / "Runtime.fxp";
    fs::remove(script);
    fs::create_symlink(closed / "Runtime.fxp", script);
    for (const auto& entry : fs::recursive_directory_iterator(game.folder.Path())) {
        ASSERT_EQ(::lchown(entry.path().c_str(), player.Uid, player.Gid), 0);
    }
    ASSERT_EQ(::lchown(game.folder.Path().c_str(), player.Uid, player.Gid), 0);
    fs::permissions(game.folder.Path(), fs::perms(0755));
    const std::string asRoot = "umask 077; ";
    const std::vector<std::string> folder = {"-C", game.folder.Path().string()};
    const auto with = [&folder](std::vector<std::string> command) {
        command.insert(command.begin(), folder.begin(), folder.end());
        return command;
    };

    const TRun list = test::RunCliAfter(asRoot, with({"list"}));
    const TRun save = test::RunCliAfter(asRoot, with({"save"}));
    const TRun byPlayer =
        test::RunCliAfter("setpriv --reuid=" + std::to_string(player.Uid) +
                              " --regid=" + std::to_string(player.Gid) + " --clear-groups ",
                          with({"select", "--profile", kYara}));

    for (const TRun* run : {&list, &save}) {
        EXPECT_EQ(run->Status, 0) << run->Err;
        EXPECT_EQ(test::Count(run->Err, "zr9man-cli: note: started as root in a game folder of user"), 1u)
            << run->Err;
    }
    EXPECT_FALSE(fs::exists(game.folder / "FrontEnd" / "Runtime.bak"));
    struct stat lock {};
    ASSERT_EQ(::stat((game.folder / kLockFileName).c_str(), &lock), 0);
    EXPECT_EQ(lock.st_uid, player.Uid);
    EXPECT_EQ(lock.st_mode & 0444, 0444u);
    EXPECT_EQ(byPlayer.Status, 0) << byPlayer.Err;
}

// A game folder root owns is worked on as root, without a word.
TEST(CliTrust, AsRootInRootsOwnFolderTheToolStaysRoot) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only for root";
    }
    TGame game;

    const TRun run = game.Run({"select", "--profile", kYara});

    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err.find("note: started as root"), std::string::npos) << run.Err;
    struct stat settings {};
    ASSERT_EQ(::stat((game.folder / "ZR9Man.ini").c_str(), &settings), 0);
    EXPECT_EQ(settings.st_uid, 0u);
}

// The game's file system ignores letter case, Linux's does not: with "zr9.ds" and "ZR9.ds" side
// by side, the save writes the file the start-up loaded, and the other is named.
TEST(CliTrust, TheDatabaseInTwoLetterCasesIsNamedAndTheLoadedOneIsWritten) {
    TGame game;
    const fs::path loaded = game.folder / "FrontEnd" / "zr9.ds";
    const fs::path other = game.folder / "FrontEnd" / "ZR9.ds";
    fs::copy_file(loaded, other);
    const std::string original = ReadBytes(loaded);
    ASSERT_EQ(game.Run({"select", "--all-sceneries"}).Status, 0);

    const TRun run = game.Run({"save"});

    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Err.find("\"FrontEnd\\ZR9.ds\" passed over"), std::string::npos) << run.Err;
    EXPECT_NE(ReadBytes(loaded), original);
    EXPECT_EQ(ReadBytes(other), original);
}

// A folder the player may not write is named as the folder, before anything is written.
TEST(CliTrust, AFolderThatTakesNoNewFilesIsNamedBeforeAnyWrite) {
    TGame game;
    ASSERT_EQ(game.Run({"select", "--all-sceneries"}).Status, 0);
    std::string asPlayer;
    if (::geteuid() == 0) {
        // Root may write any folder: the player runs the tool, as players do.
        const test::TPlainUser player = test::PlainUser();
        fs::permissions(game.folder.Path(), fs::perms(0755));
        for (const auto& entry : fs::recursive_directory_iterator(game.folder.Path())) {
            ASSERT_EQ(::lchown(entry.path().c_str(), player.Uid, player.Gid), 0);
        }
        asPlayer = "setpriv --reuid=" + std::to_string(player.Uid) +
                   " --regid=" + std::to_string(player.Gid) + " --clear-groups ";
    }
    const fs::path frontEnd = game.folder / "FrontEnd";
    fs::permissions(frontEnd, fs::perms(0555));
    const TFolderSnapshot before = SnapshotOf(game.folder.Path());

    const TRun run = test::RunCliAfter(asPlayer, {"-C", game.folder.Path().string(), "save"});

    fs::permissions(frontEnd, fs::perms(0755));
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_NE(run.Err.find("the folder takes no new files"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("(file \"" + frontEnd.string() + "\")"), std::string::npos) << run.Err;
    EXPECT_EQ(ChangedFiles(before, SnapshotOf(game.folder.Path())), std::vector<std::string>{});
}

// The lock file is the tool's own: whatever else stands at its name is never opened through,
// and a command that writes stops, naming it, before it writes anything.
TEST(CliTrust, SomethingElseAtTheLockFilesNameStopsACommandThatWrites) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& lock, const fs::path& outside)> plant;
    };
    const std::vector<Case> cases = {
        {"a link", [](const fs::path& lock,
                      const fs::path& outside) { fs::create_symlink(outside / "made", lock); }},
        {"a FIFO",
         [](const fs::path& lock, const fs::path&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
        {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPreparedGame prepared;
        const fs::path lock = prepared.game.folder / kLockFileName;
        fs::remove(lock);
        c.plant(lock, prepared.outside.Path());
        const TFolderSnapshot before = SnapshotOf(prepared.game.folder.Path());

        const TRun run = prepared.game.Run({"select", "--profile", kYara});

        EXPECT_EQ(run.Status, 1) << run.Err;
        EXPECT_NE(run.Err.find(std::string("the lock file is ") + c.what + "; remove it"),
                  std::string::npos)
            << run.Err;
        EXPECT_EQ(ChangedFiles(before, SnapshotOf(prepared.game.folder.Path())),
                  std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(prepared.outside / "made"));
    }
}

}  // namespace
}  // namespace zr9
