#include "profiles/ProfileScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/Error.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "tests/profiles/CareerFixture.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/ScansOnView.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::CareerBytes;
using test::CareerIntegerAt;
using test::TempFolder;
using test::WriteBytes;
using test::WriteCareerBytes;

class ProfileScanTest : public ::testing::Test {
  protected:
    ProfileScanTest() { state.GameFolder = MakeGameFolder(PathToUtf8(game.Path())); }

    fs::path Saves() const { return game / "ZR9-Saves"; }

    // The folder names under "ZR9-Saves" in the order ListFolder gives them, of those in
    // `names`.
    std::vector<std::string> InListingOrder(const std::vector<std::string>& names) const {
        std::vector<std::string> ordered;
        for (const TFolderEntry& entry : ListFolder(Saves())) {
            if (std::find(names.begin(), names.end(), entry.Name) != names.end()) {
                ordered.push_back(entry.Name);
            }
        }
        return ordered;
    }

    std::vector<std::string> ProfileNames() const {
        std::vector<std::string> names;
        for (int n = 1; n <= state.ProfileCount; ++n) {
            names.push_back(state.Profiles[n].Name);
        }
        return names;
    }

    TempFolder game;
    TState state;
    PlainView view;
};

TEST_F(ProfileScanTest, OnlyFoldersHoldingACareerAreProfiles) {
    const std::string career = CareerBytes(2);
    WriteCareerBytes(game.Path(), "A", career);
    WriteBytes(Saves() / "B" / "notes.txt", "no career here");
    fs::create_directories(Saves() / "B" / "career.zrc.old");
    WriteBytes(Saves() / "C", "a file");

    test::ScanProfilesShown(state, view);

    ASSERT_EQ(state.ProfileCount, 1);
    EXPECT_EQ(state.Profiles[1], (TProfile{"A", 0}));
    EXPECT_EQ(view.ScanItemsShown, std::vector<std::string>{"1/1 (A)"});
    EXPECT_FALSE(view.ScanItemVisible);
    EXPECT_EQ(view.Lines(TListId::CLBProfiles),
              (std::vector<TPlainLine>{{"A", false, false, true}}));
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(WriteBlockFile(state.Careers[1], "career.zrc"), career);
}

TEST_F(ProfileScanTest, CareerFileIsFoundWhateverItsLetterCase) {
    for (const char* fileName : {"career.zrc", "CAREER.ZRC", "Career.zrc"}) {
        TempFolder otherGame;
        TState scanned;
        scanned.GameFolder = MakeGameFolder(PathToUtf8(otherGame.Path()));
        PlainView shown;
        WriteCareerBytes(otherGame.Path(), "Anna", CareerBytes(1), fileName);

        test::ScanProfilesShown(scanned, shown);

        EXPECT_EQ(scanned.ProfileCount, 1) << fileName;
        EXPECT_EQ(scanned.Careers[1].TableCount, 1) << fileName;
    }
}

TEST_F(ProfileScanTest, ProfilesFollowTheListingOrderEachWithItsOwnCareer) {
    const std::vector<std::string> names = {"Zoe", "anna", "Bert", "Carl"};
    for (const std::string& name : names) {
        WriteCareerBytes(game.Path(), name, CareerBytes(1, 1, 1, name));
    }
    const std::vector<std::string> listed = InListingOrder(names);

    test::ScanProfilesShown(state, view);

    EXPECT_EQ(ProfileNames(), listed);
    std::vector<std::string> lines;
    std::vector<std::string> items;
    for (int n = 1; n <= 4; ++n) {
        const std::string& name = listed[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(state.Careers[n].Header.substr(0, name.size()), name);
        const TPlainLine& line = view.Lines(TListId::CLBProfiles)[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(line.Text, name);
        EXPECT_FALSE(line.Checked);
        items.push_back(std::to_string(n) + "/4 (" + name + ")");
    }
    EXPECT_EQ(view.ScanItemsShown, items);
}

TEST_F(ProfileScanTest, MissingSavesFolderIsReportedAndNoProfileIsListed) {
    test::ScanProfilesShown(state, view);

    EXPECT_EQ(view.Messages, (std::vector<TPlainMessage>{{"\"ZR9-Saves\\\" not found", "Error"}}));
    EXPECT_EQ(state.ProfileCount, 0);
    EXPECT_TRUE(view.Lines(TListId::CLBProfiles).empty());
    EXPECT_TRUE(view.ScanItemsShown.empty());
}

TEST_F(ProfileScanTest, ThirtyThirdProfileIsARangeCheckError) {
    const std::string bytes = CareerBytes(0);
    for (int n = 1; n <= 33; ++n) {
        WriteCareerBytes(game.Path(), "P" + std::to_string(n), bytes);
    }
    const Error error = test::ErrorOf([&] { test::ScanProfilesShown(state, view); });
    EXPECT_EQ(error.Text(), "Range check error");
}

TEST_F(ProfileScanTest, CareerReadInPartIsKeptAndNamedAndTheNextProfileIsRead) {
    std::string damaged = CareerBytes(3);
    const std::size_t damagedAt = CareerIntegerAt(damaged, 3, 1, 1);
    ASSERT_NE(damagedAt, std::string::npos);
    damaged[damagedAt] = '\x07';
    WriteCareerBytes(game.Path(), "Anna", damaged);
    const std::string sound = CareerBytes(3);
    WriteCareerBytes(game.Path(), "Ben", sound);

    test::ScanProfilesShown(state, view);

    ASSERT_EQ(state.ProfileCount, 2);
    EXPECT_EQ(view.Lines(TListId::CLBProfiles).size(), 2u);
    const int anna = state.Profiles[1].Name == "Anna" ? 1 : 2;
    const int ben = 3 - anna;
    EXPECT_EQ(state.Careers[anna].ReadStopped, (TDsReadStop{damagedAt, 3, 1}));
    EXPECT_EQ(WriteBlockFile(state.Careers[ben], "career.zrc"), sound);
    EXPECT_EQ(
        view.Messages,
        (std::vector<TPlainMessage>{
            {"The career of profile \"Anna\" is damaged at byte " + std::to_string(damagedAt) +
                 " (ZR9-Saves\\Anna\\career.zrc): only the part before it was read. It will "
                 "not be updated or written back.",
             "Warning"}}));
    EXPECT_THROW(WriteBlockFile(state.Careers[anna], "career.zrc"), Error);
}

}  // namespace
}  // namespace zr9
