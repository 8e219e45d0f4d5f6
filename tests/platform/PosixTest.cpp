// What the platform layer promises on POSIX systems alone: permissions, links, names Windows
// could not hold, and letter case on a file system that tells it apart.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/Error.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "tests/support/FolderListing.h"
#include "tests/support/TempFolder.h"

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

}  // namespace
}  // namespace zr9
