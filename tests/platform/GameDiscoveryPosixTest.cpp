// Finding the game in a player's home under every Wine-family tool, with links in the way.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameFolderSearch.h"
#include "tools/testkit/FakeHome.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::MakeGameFolder;

std::vector<fs::path> Sorted(std::vector<fs::path> folders) {
    for (fs::path& folder : folders) {
        folder = fs::canonical(folder);
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

TDiscoveryEnvironment EnvironmentOf(const test::TFakeHome& home) {
    TDiscoveryEnvironment environment;
    environment.Home = home.Home;
    environment.WinePrefix = home.WinePrefix;
    return environment;
}

TEST(GameSearchInAHome, FindsExactlyTheGameFoldersOfEveryTool) {
    test::TFakeHome home;
    // Steam's usual link to its own folder, a loop of links, a link out of its place to a game
    // folder nothing else names, and a folder nobody may read.
    fs::create_directories(home.Home / ".steam");
    fs::create_directory_symlink("../.local/share/Steam", home.Home / ".steam" / "steam");
    const fs::path programs = home.Home / ".wine" / "drive_c" / "Program Files";
    fs::create_directory_symlink("..", programs / "loop");
    fs::create_directory_symlink(".", programs / "A" / "here");
    const fs::path outside = MakeGameFolder(home.Scratch / "outside" / "Zyrax 9");
    fs::create_directory_symlink(outside.parent_path(), programs / "outside");
    fs::create_directories(programs / "locked" / "Zyrax 9");
    fs::permissions(programs / "locked", fs::perms::none);

    const TGameFolderSearch search = SearchGameFolders(home.Scratch / "none", EnvironmentOf(home));
    fs::permissions(programs / "locked", fs::perms::owner_all);

    EXPECT_EQ(Sorted(search.Folders), Sorted(home.Games));
    EXPECT_FALSE(search.Stopped);
    EXPECT_LT(search.FoldersLookedAt, 400);
}

// A link inside a place that leads to a folder of the same place is followed: the game is
// found once, by its own path.
TEST(GameSearchInAHome, ALinkInsideItsPlaceIsFollowedAndTheGameNamedOnce) {
    test::TFakeHome home;
    const fs::path programs = home.Home / ".wine" / "drive_c" / "Program Files";
    const fs::path real = MakeGameFolder(programs / "Real Zyrax");
    fs::create_directory_symlink("Real Zyrax", programs / "Zyrax Link");
    fs::create_directories(programs / "Maker");
    fs::create_directory_symlink("../Real Zyrax", programs / "Maker" / "Zyrax");

    const TGameFolderSearch search = SearchGameFolders(home.Scratch / "none", EnvironmentOf(home));

    EXPECT_EQ(std::count(search.Folders.begin(), search.Folders.end(), fs::canonical(real)), 1);
}

// Only the folders of the home that the tools use are searched: a game elsewhere in the home
// is not found, however many folders the home holds.
TEST(GameSearchInAHome, AGameOutsideTheToolsPlacesIsNotFound) {
    test::TFakeHome home;
    MakeGameFolder(home.Home / "Downloads" / "Zyrax 9");
    MakeGameFolder(home.Home / "Games" / "deep" / "deeper" / "Zyrax 9");

    const TGameFolderSearch search = SearchGameFolders(home.Scratch / "none", EnvironmentOf(home));

    EXPECT_EQ(Sorted(search.Folders), Sorted(home.Games));
}

}  // namespace
}  // namespace zr9
