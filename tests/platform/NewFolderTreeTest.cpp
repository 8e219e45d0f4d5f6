#include "platform/NewFolderTree.h"

#include <gtest/gtest.h>

#include "tests/support/ErrorOf.h"
#include "tests/support/FolderSnapshot.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

struct TTree {
    TTree() { fs::create_directory(Root); }
    TempFolder Game;
    fs::path Root = Game / "scratch";
};

// Written in pieces, into folders made as they are needed, each file holds exactly its bytes
// under its own name: no scratch name is left beside it.
TEST(NewFolderTree, WritesEachFileUnderItsOwnNameInFoldersMadeAsNeeded) {
    TTree t;
    const std::string picture(300'000, 'p');
    {
        NewFolderTree tree(t.Root);
        tree.BeginFile(t.Root / "1/EditScenery.sc2");
        tree.Write("scenery ");
        tree.Write("file");
        tree.BeginFile(t.Root / "1/Pictures/Deep/Track.tga");
        tree.Write(picture);
        tree.BeginFile(t.Root / "2/Empty.MIS");
        tree.Flush();
    }
    EXPECT_EQ(test::SnapshotOf(t.Root), (test::TFolderSnapshot{
                                            {"1/EditScenery.sc2", "scenery file"},
                                            {"1/Pictures/Deep/Track.tga", picture},
                                            {"2/Empty.MIS", ""},
                                        }));
}

// Nothing that stands at a name is opened, written through or replaced, and the error names
// what stood there.
TEST(NewFolderTree, RefusesWhatStandsAtANameAndLeavesItAsItWas) {
    struct TCase {
        const char* What;
        const char* Standing;  // a file made before the tree writes `Path`
        const char* Path;
        const char* Named;
    };
    const TCase cases[] = {
        {"a file", "EditScenery.sc2", "EditScenery.sc2", "EditScenery.sc2"},
        {"a folder the tree did not make", "Alps/EditScenery.sc2", "Alps/Track.tga", "Alps"},
        {"a file where a folder goes", "Alps", "Alps/EditScenery.sc2", "Alps"},
        {"a name outside the tree", nullptr, "../Sceneries/EditScenery.sc2", "Sceneries"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TTree t;
        if (c.Standing) {
            test::WriteBytes(t.Root / c.Standing, "the player's");
        }
        const test::TFolderSnapshot before = test::SnapshotOf(t.Game.Path());
        NewFolderTree tree(t.Root);
        const Error error = test::ErrorOf([&] { tree.BeginFile(t.Root / c.Path); });
        EXPECT_NE(error.File().find(c.Named), std::string::npos) << error.what();
        EXPECT_EQ(test::SnapshotOf(t.Game.Path()), before);
    }

    TTree t;
    test::WriteBytes(t.Game / "zr9.ds", "the game's");
    std::error_code noLinks;
    fs::create_symlink(t.Game / "zr9.ds", t.Root / "EditScenery.sc2", noLinks);
    if (!noLinks) {
        NewFolderTree tree(t.Root);
        EXPECT_NE(test::ErrorOf([&] { tree.BeginFile(t.Root / "EditScenery.sc2"); }).File(), "");
        EXPECT_EQ(test::ReadBytes(t.Game / "zr9.ds"), "the game's");
    }
}

}  // namespace
}  // namespace zr9
