// What the platform layer promises on Windows alone: attributes, letter case beyond ASCII,
// files that another program holds open, and a listing in the file system's own order.
#include <windows.h>
#undef ReplaceFile

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Error.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FolderListing.h"
#include "tests/support/HeldOpen.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::FolderListing;
using test::HeldOpen;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

TEST(ReplaceFileOnWindows, KeepsTheAttributesAndTheSpellingOfTheOldFile) {
    TempFolder folder;
    WriteBytes(folder / "zr9.ds", "old");
    ASSERT_TRUE(::SetFileAttributesW((folder / "zr9.ds").c_str(),
                                     FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

    ReplaceFile(folder / "ZR9.DS", "new");

    EXPECT_EQ(FolderListing(folder.Path()), std::vector<std::string>{"zr9.ds"});
    EXPECT_EQ(ReadBytes(folder / "zr9.ds"), "new");
    EXPECT_EQ(::GetFileAttributesW((folder / "zr9.ds").c_str()),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
}

// Both ways a file is put in the place of another: a database rewritten whole, and a career
// written beside the old one first.
TEST(FileSystemOnWindows, AFileAnotherProgramHoldsOpenIsNamedAndLeftAsItWas) {
    struct Case {
        DWORD share;  // what the other program lets others do meanwhile
        bool readable;
    };
    for (const Case& c : {Case{FILE_SHARE_READ, true},
                          Case{FILE_SHARE_READ | FILE_SHARE_WRITE, true}, Case{0, false}}) {
        TempFolder folder;
        const fs::path database = folder / "zr9.ds";
        const fs::path career = folder / "Career.zrc";
        WriteBytes(database, "old");
        WriteBytes(career, "old");
        {
            const HeldOpen game(database, c.share);
            const HeldOpen alsoGame(career, c.share);
            ASSERT_TRUE(game.IsOpen() && alsoGame.IsOpen()) << c.share;
            for (const fs::path& file : {database, career}) {
                const Error error = test::ErrorOf([&] { ReplaceFile(file, "new"); });
                EXPECT_EQ(error.Text(), "I/O error 32") << c.share;
                EXPECT_NE(error.Detail().find("another program has the file open"),
                          std::string::npos)
                    << c.share;
                EXPECT_EQ(error.File(), PathToUtf8(file)) << c.share;
            }
            if (c.readable) {
                EXPECT_EQ(ReadWholeFile(database), "old") << c.share;
            } else {
                EXPECT_EQ(test::ErrorOf([&] { ReadWholeFile(database); }).Text(), "I/O error 32");
            }
        }
        EXPECT_EQ(ReadBytes(database), "old") << c.share;
        EXPECT_EQ(ReadBytes(career), "old") << c.share;
        std::vector<std::string> names = FolderListing(folder.Path());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"Career.zrc", "zr9.ds"})) << c.share;
    }
}

TEST(ReplaceFileOnWindows, AReadOnlyFileIsNamedAndLeftAsItWas) {
    TempFolder folder;
    const fs::path database = folder / "zr9.ds";
    WriteBytes(database, "old");
    ASSERT_TRUE(::SetFileAttributesW(database.c_str(), FILE_ATTRIBUTE_READONLY));
    const Error error = test::ErrorOf([&] { ReplaceFile(database, "new"); });
    EXPECT_EQ(error.Text(), "I/O error 5");
    EXPECT_EQ(error.Detail(), "the file is read-only");
    EXPECT_EQ(error.File(), PathToUtf8(database));
    EXPECT_EQ(ReadBytes(database), "old");
    EXPECT_EQ(FolderListing(folder.Path()), std::vector<std::string>{"zr9.ds"});
    ::SetFileAttributesW(database.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(GamePathOnWindows, LetterCaseIsIgnoredBeyondAsciiAsWindowsDoes) {
    TempFolder game;
    const fs::path scenery = game / "AddOns/Sceneries/\u00E9lan/EditScenery.sc2";
    WriteBytes(scenery, "scenery");
    const fs::path resolved =
        ResolveGamePath(game.Path(), "ADDONS\\sceneries\\\xC9LAN\\editscenery.SC2");
    EXPECT_TRUE(fs::equivalent(resolved, scenery));
}

// A device name stands for the device in every folder; reading it would never end.
TEST(ReadWholeFileOnWindows, RefusesADeviceName) {
    TempFolder folder;
    const Error error = test::ErrorOf([&] { ReadWholeFile(folder / "NUL"); });
    EXPECT_EQ(error.Text(), "File not found");
    EXPECT_EQ(error.Detail(), "it is a device, not a file");
    EXPECT_EQ(WhyNotReadable(folder / "NUL"), "it is a device");
}

// Windows resolves ".." in the text of the path.
TEST(EnterableFolderOnWindows, ResolvesTheTextOfThePath) {
    TempFolder folder;
    fs::create_directories(folder / "a" / "b");
    EXPECT_EQ(EnterableFolder(folder / "a" / "b" / "..", "the start folder"), folder / "a");
}

// The file system's own listing is the reference: NTFS keeps a folder's names in Windows'
// order, and Wine sorts its listings so. A name for each code unit of the Latin, Greek,
// Cyrillic and fullwidth blocks, but those Windows forbids; of two that differ only in letter
// case Windows keeps the first.
TEST(ListFolderOnWindows, GivesTheOrderTheFileSystemListsIn) {
    TempFolder folder;
    const std::vector<std::pair<wchar_t, wchar_t>> blocks = {
        {0x0020, 0x052F}, {0x1E00, 0x1FFF}, {0x2C00, 0x2D2F}, {0xA640, 0xA7FF}, {0xFF00, 0xFFEF}};
    for (const auto& [first, last] : blocks) {
        for (wchar_t unit = first; unit <= last; ++unit) {
            if (std::wstring_view(L"\\/:*?\"<>|").find(unit) == std::wstring_view::npos) {
                WriteBytes(folder.Path() / (std::wstring(1, unit) + L"x"), "");
            }
        }
    }
    std::vector<std::string> listed;
    for (const TFolderEntry& entry : ListFolder(folder.Path())) {
        listed.push_back(entry.NativeName);
    }
    // Some 1,900 of the 2,800 names stand.
    EXPECT_GT(listed.size(), 1000u);
    EXPECT_EQ(listed, FolderListing(folder.Path()));
}

}  // namespace
}  // namespace zr9
