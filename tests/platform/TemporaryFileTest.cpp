#include "platform/TemporaryFile.h"

#include <gtest/gtest.h>

#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::WriteBytes;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TemporaryFile, IsRemovedUnlessKept) {
    TempFolder folder;
    {
        TemporaryFile dropped(folder / "zr9.ds");
        dropped.Write("half");
        EXPECT_EQ(Names(folder.Path()).size(), 1u);
    }
    EXPECT_TRUE(Names(folder.Path()).empty());

    TemporaryFile kept(folder / "zr9.ds");
    kept.Write("whole");
    kept.Finish();
    fs::rename(kept.Path(), folder / "zr9.ds");
    kept.Keep();
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"zr9.ds"});
}

TEST(RemoveStaleTemporaryFiles, RemovesOnlyTheToolsOwnPattern) {
    TempFolder folder;
    const std::vector<std::string> stale = {".ZR9.bak.zr9tmp.Ig6dqJ", ".zr9.ds.zr9tmp.a1B2c3",
                                            ".ZR9Man.ini.zr9tmp.000000"};
    const std::vector<std::string> kept = {
        "zr9.ds",          ".zr9tmp.Ig6dqJ",   ".x.zr9tmp.Ig6dq", ".x.zr9tmp.Ig6dqJK",
        "x.zr9tmp.Ig6dqJ", ".x.zr9tmp.Ig6-qJ", "Career.new",      ".x.zr9tmp.folder",
    };
    for (const std::string& name : stale) {
        WriteBytes(folder / name, "left behind");
    }
    for (const std::string& name : kept) {
        WriteBytes(folder / name, "the player's");
    }
    fs::remove(folder / ".x.zr9tmp.folder");
    fs::create_directory(folder / ".x.zr9tmp.folder");

    EXPECT_TRUE(RemoveStaleTemporaryFiles(folder.Path()));

    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder.Path()), expected);
    // Nothing left to remove: the folder is as it was, and says so.
    EXPECT_FALSE(RemoveStaleTemporaryFiles(folder.Path()));
}

}  // namespace
}  // namespace zr9
