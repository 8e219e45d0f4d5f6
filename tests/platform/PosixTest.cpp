// What the platform layer promises on POSIX systems alone: permissions, links, FIFOs and
// devices, names Windows could not hold, and letter case on a file system that tells it apart.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

#include "common/Error.h"
#include "platform/FileSystem.h"
#include "platform/GameFolderLock.h"
#include "platform/GamePath.h"
#include "platform/TemporaryFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FolderListing.h"
#include "tests/support/OtherWriter.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

TEST(ListFolder, FlagsNamesWindowsCouldNotHold) {
    TempFolder folder;
    for (const char* name : {"a?b", "\xFF", "Alps."}) {
        fs::create_directories(folder.Path() / name);
    }
    for (const TFolderEntry& entry : ListFolder(folder.Path())) {
        EXPECT_FALSE(entry.Usable) << entry.NativeName;
    }
}

TEST(ReplaceFile, KeepsPermissions) {
    TempFolder folder;
    const fs::path script = folder / "Runtime.fxp";
    WriteBytes(script, "old");
    ::chmod(script.c_str(), 0640);
    ReplaceFile(script, "new");
    struct stat info {};
    ::stat(script.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(ReplaceFile, WritesTheFileBehindALink) {
    TempFolder folder;
    WriteBytes(folder / "real.ds", "old");
    fs::create_symlink(folder / "real.ds", folder / "zr9.ds");
    ReplaceFile(folder / "zr9.ds", "new");
    EXPECT_TRUE(fs::is_symlink(folder / "zr9.ds"));
    EXPECT_EQ(ReadBytes(folder / "real.ds"), "new");
}

// What the save checked is what it writes: a link put in place of a checked file afterwards
// (while a large database is written, say) is refused, never written through, and the file
// the link leads to keeps its bytes and its owner.
TEST(ReplaceCheckedFile, RefusesALinkSwappedInAfterTheCheck) {
    TempFolder folder;
    TempFolder elsewhere;
    WriteBytes(folder / "career.zrc", "checked");
    WriteBytes(elsewhere / "secret", "someone else's file");
    const fs::path checked = folder / "career.zrc";
    fs::remove(checked);
    fs::create_symlink(elsewhere / "secret", checked);

    const Error error = test::ErrorOf([&] { ReplaceCheckedFile(checked, "new", folder / "old"); });

    EXPECT_EQ(error.Text(), "I/O error 40");
    EXPECT_NE(error.Detail().find("became a link after it was checked"), std::string::npos)
        << error.Detail();
    EXPECT_EQ(error.File(), checked.string());
    EXPECT_EQ(ReadBytes(elsewhere / "secret"), "someone else's file");
    EXPECT_TRUE(fs::is_symlink(checked));
    EXPECT_EQ(test::FolderListing(folder.Path()), std::vector<std::string>{"career.zrc"});
}

TEST(GamePath, PrefersTheExactSpelling) {
    TempFolder game;
    WriteBytes(game / "FrontEnd" / "zr9.ds", "a");
    WriteBytes(game / "frontend" / "zr9.ds", "b");
    EXPECT_EQ(ResolveGamePath(game.Path(), "FrontEnd\\zr9.ds"), game / "FrontEnd" / "zr9.ds");
    EXPECT_EQ(ResolveGamePath(game.Path(), "frontend\\zr9.ds"), game / "frontend" / "zr9.ds");
}

TEST(GamePath, FoldsAsciiLettersOnlyAndConvertsNames) {
    TempFolder game;
    fs::create_directories(game / "\u00E9lan");
    // É and é differ: only a to z are folded, as the game's file system does for these names.
    EXPECT_EQ(ResolveGamePath(game.Path(), "\xC9LAN"), game / "\u00C9LAN");
    EXPECT_EQ(ResolveGamePath(game.Path(), "\xE9LAN"), game / "\u00E9lan");
}

TEST(LinkOrCopyNoOverwrite, CopiesWithThePermissionsWhereNoLinkCanBeMade) {
    // A link cannot cross file systems: the memory-backed one beside the temporary folder.
    TempFolder folder;
    struct stat shm {};
    struct stat temp {};
    if (::stat("/dev/shm", &shm) != 0 || ::stat(folder.Path().c_str(), &temp) != 0 ||
        shm.st_dev == temp.st_dev) {
        GTEST_SKIP() << "no second file system at hand";
    }
    const fs::path from = fs::path("/dev/shm") / folder.Path().filename();
    WriteBytes(from, "career");
    ::chmod(from.c_str(), 0640);

    LinkOrCopyNoOverwrite(from, folder / "Career.bak");
    EXPECT_EQ(ReadBytes(folder / "Career.bak"), "career");
    struct stat info {};
    ::stat((folder / "Career.bak").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_THROW(LinkOrCopyNoOverwrite(from, folder / "Career.bak"), Error);
    EXPECT_EQ(test::FolderListing(folder.Path()), std::vector<std::string>{"Career.bak"});
    fs::remove(from);
}

// A FIFO would block the open for ever, a device never end, a folder is no file: each is
// refused before a byte is read, saying what it is.
TEST(ReadWholeFile, TakesOnlyRegularFiles) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "Stall.MIS").c_str(), 0644), 0);
    fs::create_directory(folder / "Folder.MIS");
    fs::create_symlink("/dev/zero", folder / "Zero.MIS");
    WriteBytes(folder / "real.MIS", "mission");
    fs::create_symlink("real.MIS", folder / "Link.MIS");
    struct Case {
        const char* name;
        const char* detail;
    };
    for (const Case& c : {Case{"Stall.MIS", "it is a FIFO, not a file"},
                          Case{"Zero.MIS", "it is a device, not a file"},
                          Case{"Folder.MIS", "it is a folder, not a file"}}) {
        const Error error = test::ErrorOf([&] { ReadWholeFile(folder / c.name); });
        EXPECT_EQ(error.Text(), "File not found") << c.name;
        EXPECT_EQ(error.Detail(), c.detail) << c.name;
        EXPECT_EQ(error.File(), (folder / c.name).string()) << c.name;
    }
    EXPECT_EQ(ReadWholeFile(folder / "Link.MIS"), "mission");
}

TEST(IoErrors, GiveTheSystemsReasonAndTheFile) {
    TempFolder folder;
    const fs::path database = folder / "zr9.ds";
    WriteBytes(database, "x");
    ::chmod(folder.Path().c_str(), 0755);
    ::chmod(database.c_str(), 0);
    const std::string expected =
        "I/O error 13: Permission denied (file \"" + database.string() + "\")";
    const test::TChildEnd end = test::RunInChild([&] {
        try {
            return test::DropRoot() ? (ReadWholeFile(database), 1) : 3;
        } catch (const Error& error) {
            return error.what() == expected ? 0 : 2;
        }
    });
    EXPECT_EQ(end.Status, 0) << "1: read, 2: another message, 3: could not drop root";
}

TEST(WhyNotReadable, SaysWhatStandsThere) {
    TempFolder folder;
    WriteBytes(folder / "file", "x");
    fs::create_directory(folder / "folder");
    fs::create_symlink("nothing", folder / "dangling");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
    EXPECT_EQ(WhyNotReadable(folder / "file"), std::nullopt);
    EXPECT_EQ(WhyNotReadable(folder / "folder"), "it is a folder");
    EXPECT_EQ(WhyNotReadable(folder / "dangling"), "it is a link to nothing");
    EXPECT_EQ(WhyNotReadable(folder / "fifo"), "it is a FIFO");
    EXPECT_EQ(WhyNotReadable(folder / "missing"), "it does not exist");
}

// The start folder is resolved as the kernel would enter it; a folder that cannot be entered
// is named with the reason, as "git -C" does.
TEST(EnterableFolder, ResolvesAsTheKernelDoesOrSaysWhyNot) {
    TempFolder folder;
    fs::create_directories(folder / "elsewhere" / "deep" / "fe");
    fs::create_directories(folder / "a" / "deep");
    fs::create_directory_symlink(folder / "elsewhere" / "deep" / "fe",
                                 folder / "a" / "deep" / "fe");
    WriteBytes(folder / "file", "x");

    // Text would give a/deep; the kernel goes up from inside the link's target.
    EXPECT_EQ(EnterableFolder(folder / "a" / "deep" / "fe" / "..", "the start folder"),
              fs::canonical(folder / "elsewhere" / "deep"));
    EXPECT_EQ(EnterableFolder("", "the start folder"), fs::current_path());

    struct Case {
        const char* name;
        const char* text;
        const char* detail;
    };
    for (const Case& c :
         {Case{"missing", "File not found",
               "cannot enter the start folder: No such file or directory"},
          Case{"file", "I/O error 20", "cannot enter the start folder: Not a directory"}}) {
        const Error error =
            test::ErrorOf([&] { EnterableFolder(folder / c.name, "the start folder"); });
        EXPECT_EQ(error.Text(), c.text) << c.name;
        EXPECT_EQ(error.Detail(), c.detail) << c.name;
        EXPECT_EQ(error.File(), (folder / c.name).string()) << c.name;
    }
}

// Ctrl-C or a kill during a save or a backup copy leaves no temporary file, and the signal
// still ends the process.
TEST(TemporaryFile, IsRemovedWhenTheProcessIsInterrupted) {
    for (const int signal : {SIGINT, SIGTERM}) {
        TempFolder folder;
        const test::TChildEnd end = test::RunInChild([&] {
            TemporaryFile temporary(folder / "ZR9.bak");
            temporary.Write("part of a copy");
            std::raise(signal);
            return 0;
        });
        EXPECT_FALSE(end.Exited) << signal;
        EXPECT_EQ(end.Status, signal);
        EXPECT_EQ(test::FolderListing(folder.Path()), std::vector<std::string>{});
    }
}

TEST(FolderListings, PickTheSmallestOfNamesThatDifferOnlyInCase) {
    TempFolder game;
    for (const char* name : {"sten", "Sten", "STEN"}) {
        fs::create_directories(game / name);
    }
    struct TCase {
        const char* Name;
        const char* Pick;
    };
    FolderListings listings;
    for (const TCase& c : {TCase{"sTEN", "STEN"}, TCase{"Sten", "Sten"}}) {
        EXPECT_EQ(ResolveGamePath(game.Path(), c.Name), game / c.Pick) << c.Name;
        EXPECT_EQ(ResolveGamePath(game.Path(), c.Name, listings), game / c.Pick) << c.Name;
    }
}

// The patience is the caller's: with none, another process's lock is refused at once, naming
// the lock file; once that process lets go, the lock is the caller's, and taking it again
// while held here succeeds.
TEST(GameFolderLock, AnotherProcesssLockIsRefusedOncePatienceRunsOut) {
    test::TempFolder game;
    test::TOtherWriter other(game.Path());
    EXPECT_FALSE(GameFolderLock::TryTake(game.Path(), std::chrono::milliseconds(0)));
    const Error error =
        test::ErrorOf([&] { GameFolderLock::Take(game.Path(), std::chrono::milliseconds(0)); });
    EXPECT_EQ(error.Text(), "Game folder in use");
    EXPECT_EQ(error.File(), (game.Path() / kLockFileName).string());

    other.LetGo();
    const std::optional<GameFolderLock> lock =
        GameFolderLock::TryTake(game.Path(), std::chrono::milliseconds(0));
    EXPECT_TRUE(lock);
    EXPECT_TRUE(GameFolderLock::TryTake(game.Path(), std::chrono::milliseconds(0)));
}

}  // namespace
}  // namespace zr9
