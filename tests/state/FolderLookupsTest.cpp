#include "state/FolderLookups.h"

#include <gtest/gtest.h>

#include "platform/PathText.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;

// The lookups under the state go through the listings only while an operation lends them: the
// writes that follow its reading resolve names afresh, and find what they made.
TEST(LentFolderListings, ServeTheLookupsUnderTheStateOnlyWhileLent) {
    test::TempFolder game;
    TState state;
    state.GameFolder = MakeGameFolder(PathToUtf8(game.Path()));
    FolderListings listings;
    {
        const LentFolderListings reading(state, listings);
        EXPECT_EQ(ResolveInGame(state, "ZR9Man-Backups"), game / "ZR9Man-Backups");
        fs::create_directories(game / "zr9man-backups");
        EXPECT_EQ(ResolveInGame(state, "ZR9Man-Backups"), game / "ZR9Man-Backups");
    }
    EXPECT_EQ(state.Listings, nullptr);
    EXPECT_EQ(ResolveInGame(state, "ZR9Man-Backups\\Installs"),
              game / "zr9man-backups" / "Installs");
}

}  // namespace
}  // namespace zr9
