// Finding game folders: the files of the Wine-family tools that name places, the program
// folders of Windows, and the bound on the folders a search looks at.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameFolderSearch.h"
#include "platform/GameDiscovery.h"
#include "platform/LutrisGameFile.h"
#include "platform/SteamLibraryFolders.h"
#include "tools/testkit/FakeHome.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::MakeGameFolder;
using test::TempFolder;

TEST(SteamLibraryFolders, ReadsThePathsOfTheNewerAndTheOlderForm) {
    struct TCase {
        const char* what;
        const char* vdf;
        std::vector<std::string> folders;
    };
    const TCase cases[] = {
        {"newer form",
         "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/p/.local/share/Steam\"\n"
         "\t\t\"apps\"\n\t\t{\n\t\t\t\"path\"\t\t\"not a library\"\n\t\t}\n\t}\n"
         "\t\"1\"\n\t{\n\t\t\"label\"\t\t\"\"\n\t\t\"PATH\"\t\"/mnt/games/Steam "
         "Library\"\n\t}\n}\n",
         {"/home/p/.local/share/Steam", "/mnt/games/Steam Library"}},
        {"older form, escapes and a comment",
         "// written by Steam\n\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\"1\"\n"
         "\t\"ContentStatsID\"\t\"-1\"\n\t\"1\"\t\t\"D:\\\\Games\\\\Steam \\\"2\\\"\"\n}\n",
         {"D:\\Games\\Steam \"2\""}},
        {"cut short inside a quote",
         "\"libraryfolders\" { \"0\" { \"path\" \"/a\" } \"1\" { \"path\" \"/b",
         {"/a"}},
        {"a stray closing brace", "} \"libraryfolders\" { \"0\" { \"path\" \"/a\" } }", {}},
        {"not the format", "\x00\xff{{{{", {}},
        {"empty", "", {}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(SteamLibraryFolders(c.vdf), c.folders) << c.what;
    }
}

TEST(LutrisGamePlaces, TakesThePrefixAndTheProgramsFolderOfTheGameSection) {
    const TLutrisGamePlaces places = LutrisGamePlaces(
        "game:\n"
        "  exe: /home/p/Games/zyrax-9/drive_c/Zyrax 9/ZR9_PC.exe  # the game\n"
        "  prefix: '/home/p/Games/zyrax-9 ''new'''\n"
        "  working_dir: \"~/Games/zyrax-9/drive_c/Zyrax 9\"\n"
        "  args: -windowed\n"
        "game_slug: zyrax-9\n"
        "system:\n"
        "  prefix: /not/the/game\n"
        "wine:\n"
        "  exe: relative/ZR9_PC.exe\n",
        "/home/p");
    EXPECT_EQ(places.Prefixes, std::vector<std::string>{"/home/p/Games/zyrax-9 'new'"});
    EXPECT_EQ(places.Folders, (std::vector<std::string>{"/home/p/Games/zyrax-9/drive_c/Zyrax 9",
                                                        "/home/p/Games/zyrax-9/drive_c/Zyrax 9"}));

    const TLutrisGamePlaces relative = LutrisGamePlaces("game:\n  exe: ZR9_PC.exe\n", "/home/p");
    EXPECT_TRUE(relative.Prefixes.empty());
    EXPECT_TRUE(relative.Folders.empty());
}

std::vector<fs::path> Canonical(std::vector<fs::path> folders) {
    for (fs::path& folder : folders) {
        folder = fs::canonical(folder);
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

// Windows' places: the program folders, two levels down, and each installed program's folder.
TEST(GameSearch, FindsTheGameInTheProgramFoldersAndTheInstalledProgramsFolders) {
    TempFolder scratch;
    TDiscoveryEnvironment windows;
    windows.ProgramFolders = {scratch / "Program Files", scratch / "Program Files (x86)"};
    windows.InstallFolders = {scratch / "Games" / "Zyrax 9", scratch / "D" / "Racing"};
    const std::vector<fs::path> games = {
        MakeGameFolder(scratch / "Program Files (x86)" / "Halvorn" / "Zyrax 9"),
        MakeGameFolder(scratch / "Games" / "Zyrax 9"),
        MakeGameFolder(scratch / "D" / "Racing" / "ZR9"),
    };
    MakeGameFolder(scratch / "Program Files" / "A" / "B" / "Zyrax 9");  // too deep

    const TGameFolderSearch search = SearchGameFolders(scratch / "elsewhere", windows);

    std::vector<fs::path> found = search.Folders;
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, Canonical(games));
    EXPECT_FALSE(search.Stopped);
}

// The start folder comes first and once, also when a place of the tools holds it too.
TEST(GameSearch, TheStartFolderComesFirst) {
    TempFolder scratch;
    TDiscoveryEnvironment windows;
    windows.ProgramFolders = {scratch / "Program Files"};
    MakeGameFolder(scratch / "Program Files" / "Another Zyrax");
    const fs::path start = MakeGameFolder(scratch / "Program Files" / "Zyrax 9");

    const TGameFolderSearch search = SearchGameFolders(start, windows);

    ASSERT_EQ(search.Folders.size(), 2u);
    EXPECT_EQ(search.Folders.front(), fs::canonical(start));
}

// A place full of folders and no game: the search stops at its bound, and says so.
TEST(GameSearch, LooksAtNoMoreFoldersThanItsBound) {
    TempFolder scratch;
    for (int a = 0; a < 6; ++a) {
        for (int b = 0; b < 6; ++b) {
            for (int c = 0; c < 6; ++c) {
                fs::create_directories(scratch / "Program Files" / std::to_string(a) /
                                       std::to_string(b) / std::to_string(c));
            }
        }
    }
    MakeGameFolder(scratch / "Program Files" / "5" / "Zyrax 9");
    TDiscoveryEnvironment windows;
    windows.ProgramFolders = {scratch / "Program Files"};

    const TGameFolderSearch bounded = SearchGameFolders(scratch / "none", windows, 40);
    EXPECT_LE(bounded.FoldersLookedAt, 40);
    EXPECT_TRUE(bounded.Stopped);

    // With room enough, the same search ends by itself and finds the game.
    const TGameFolderSearch whole = SearchGameFolders(scratch / "none", windows);
    EXPECT_FALSE(whole.Stopped);
    EXPECT_EQ(whole.Folders.size(), 1u);
    EXPECT_LT(whole.FoldersLookedAt, 100);
}

}  // namespace
}  // namespace zr9
