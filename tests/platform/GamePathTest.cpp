#include "platform/GamePath.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/FileSystem.h"
#include "tests/support/FolderListing.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::WriteBytes;

TEST(GameFolder, EndsInExactlyOneNativeSeparator) {
    const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
    struct Case {
        const char* folder;
        std::string expected;
    };
    for (const Case& c :
         {Case{"/", separator}, Case{"/games/Zyrax 9", "/games/Zyrax 9" + separator},
          Case{"/games/Zyrax 9/", "/games/Zyrax 9" + separator},
          Case{"/games//", "/games" + separator}}) {
        EXPECT_EQ(MakeGameFolder(c.folder), c.expected) << c.folder;
    }
}

TEST(GamePath, MatchesEveryComponentWhateverItsLetterCase) {
    TempFolder game;
    WriteBytes(game / "frontend" / "ZR9.DS", "db");
    for (const char* name : {"FrontEnd\\zr9.ds", "FrontEnd\\ZR9.ds"}) {
        const fs::path resolved = ResolveGamePath(game.Path(), name);
        EXPECT_TRUE(fs::equivalent(resolved, game / "frontend" / "ZR9.DS")) << name;
        // Written through that name, the file stays the one file it was.
        ReplaceFile(resolved, name);
        EXPECT_EQ(test::FolderListing(game / "frontend"), std::vector<std::string>{"ZR9.DS"});
    }
}

TEST(GamePath, MissingComponentsKeepTheGivenSpelling) {
    TempFolder game;
    fs::create_directories(game / "frontend");
    const fs::path backup = ResolveGamePath(game.Path(), "FrontEnd\\ZR9.bak");
    EXPECT_TRUE(fs::equivalent(backup.parent_path(), game / "frontend"));
    EXPECT_EQ(backup.filename(), "ZR9.bak");
    EXPECT_EQ(ResolveGamePath(game.Path(), "AddOns\\Sceneries\\"), game / "AddOns" / "Sceneries");
}

// One operation lists each folder once and keeps what it found, however many names it looks
// up there, until it says that it changed the folder or one above it; a lookup without them
// lists afresh.
TEST(FolderListings, KeepWhatTheyListedUntilTheOwnerSaysTheFolderChanged) {
    TempFolder game;
    fs::create_directories(game / "ADDONS");
    FolderListings listings;
    const auto resolve = [&](const char* name) {
        return ResolveGamePath(game.Path(), name, listings);
    };
    ASSERT_EQ(resolve("AddOns\\Autos"), game / "ADDONS" / "Autos");
    ASSERT_EQ(resolve("Saves"), game / "Saves");

    fs::create_directories(game / "ADDONS" / "AUTOS");
    fs::create_directories(game / "saves");
    EXPECT_EQ(ResolveGamePath(game.Path(), "AddOns\\Autos"), game / "ADDONS" / "AUTOS");
    EXPECT_EQ(ResolveGamePath(game.Path(), "Saves"), game / "saves");
    EXPECT_EQ(resolve("AddOns\\Autos"), game / "ADDONS" / "Autos");

    // A folder whose name only begins like it is another folder.
    listings.Changed(game / "ADD");
    EXPECT_EQ(resolve("AddOns\\Autos"), game / "ADDONS" / "Autos");

    listings.Changed(game / "ADDONS");
    EXPECT_EQ(resolve("AddOns\\Autos"), game / "ADDONS" / "AUTOS");
    EXPECT_EQ(resolve("Saves"), game / "Saves");

    // A folder and what is under it; "/" at the end or not, one folder.
    fs::remove(game / "ADDONS" / "AUTOS");
    listings.Changed(game / "");
    EXPECT_EQ(resolve("Saves"), game / "saves");
    EXPECT_EQ(resolve("AddOns\\Autos"), game / "ADDONS" / "Autos");
}

}  // namespace
}  // namespace zr9
