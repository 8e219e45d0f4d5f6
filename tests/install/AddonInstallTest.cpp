#include "install/AddonInstall.h"

#include <gtest/gtest.h>

#include "common/GameFiles.h"
#include "platform/GameFolderLock.h"
#include "platform/GamePath.h"
#include "state/SceneryRecords.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FolderSnapshot.h"
#include "tools/gamegen/AddonArchives.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/gamegen/ZipWriter.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using gamegen::TAddonArchive;

const FixedClock kClock({2027, 1, 1, 17, 5, 9});

std::string AllText(const TInstallPlan& plan) {
    std::string text;
    for (const TInstallNote& note : plan.Refused) {
        text += note.Entry + ": " + note.Why + "\n";
    }
    return text;
}

class AddonInstallTest : public ::testing::Test {
  protected:
    AddonInstallTest() {
        gamegen::TGameFolderOptions options = gamegen::DemoPreset();
        gamegen::GenerateGameFolder(game.Path(), options);
        gameFolder = MakeGameFolder(PathToUtf8(game.Path()));
        // The lock file stays once made; what a refused install leaves is compared after it.
        GameFolderLock::Take(game.Path());
    }

    std::string Write(const TAddonArchive& archive) {
        const fs::path path = downloads / archive.Name;
        test::WriteBytes(path, archive.Bytes);
        return PathToUtf8(path);
    }

    TInstallOutcome Install(const std::vector<std::string>& sources, TInstallOptions options = {}) {
        return InstallAddons(gameFolder, sources, options, kClock);
    }

    std::string GameFile(const std::string& name) {
        return test::ReadBytes(ResolveGamePath(gameFolder, name));
    }

    test::TempFolder game;
    test::TempFolder downloads;
    std::string gameFolder;
};

TEST_F(AddonInstallTest, DownloadShapedArchivesInstallIntoTheirPlaces) {
    for (const TAddonArchive& archive : gamegen::GoodAddonArchives()) {
        SCOPED_TRACE(archive.Name);
        const test::TFolderSnapshot before = test::SnapshotOf(game.Path());
        const TInstallOutcome outcome = Install({Write(archive)});
        ASSERT_TRUE(outcome.Plan.Refused.empty()) << AllText(outcome.Plan);
        EXPECT_TRUE(outcome.Installed);
        for (const auto& [target, bytes] : archive.Installs) {
            EXPECT_EQ(GameFile(target), bytes) << target;
        }
        // Only the add-on's files and the install's record are new; nothing else changed.
        std::size_t added = 0;
        for (const std::string& name : test::ChangedFiles(before, test::SnapshotOf(game.Path()))) {
            EXPECT_FALSE(before.contains(name)) << name << " was changed";
            added += name.rfind("ZR9Man-Backups/Installs/", 0) != 0;
        }
        EXPECT_EQ(added, archive.Installs.size());
        EXPECT_FALSE(fs::exists(game / kInstallScratchFolder));
    }
}

TEST_F(AddonInstallTest, ProgramsAndTheGamesOwnFilesArePassedOverWithAMessage) {
    std::vector<TAddonArchive> good = gamegen::GoodAddonArchives();
    const TInstallOutcome gameShaped = Install({Write(good[1])}, {.DryRun = true});
    const TInstallOutcome several = Install({Write(good[2])}, {.DryRun = true});
    std::vector<std::string> passed;
    for (const auto* outcome : {&gameShaped, &several}) {
        for (const TInstallNote& note : outcome->Plan.PassedOver) {
            passed.push_back(note.Entry + ": " + note.Why);
        }
    }
    EXPECT_EQ(passed, (std::vector<std::string>{
                          "FrontEnd/zr9.ds: lies outside AddOns, Sceneries and TrackMaps",
                          "readme.txt: lies outside AddOns, Sceneries and TrackMaps",
                          "Pack/Roadster/setup.exe: is a program; programs are not installed",
                      }));
    EXPECT_FALSE(gameShaped.Installed);
    EXPECT_FALSE(fs::exists(game / "AddOns/Sceneries/Dune"));
}

TEST_F(AddonInstallTest, HostileArchivesAreRefusedNamingTheEntryAndWriteNothing) {
    for (const TAddonArchive& archive : gamegen::HostileAddonArchives()) {
        SCOPED_TRACE(archive.Name);
        const test::TFolderSnapshot before = test::SnapshotOf(game.Path());
        std::string message;
        try {
            const TInstallOutcome outcome = Install({Write(archive)});
            EXPECT_FALSE(outcome.Installed);
            message = AllText(outcome.Plan);
        } catch (const Error& error) {
            message = error.what();
        }
        for (const std::string& part : archive.Refusal) {
            EXPECT_NE(message.find(part), std::string::npos)
                << "no \"" << part << "\" in " << message;
        }
        EXPECT_EQ(test::ChangedFiles(before, test::SnapshotOf(game.Path())),
                  std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(game / kInstallScratchFolder));
    }
}

TEST_F(AddonInstallTest, NeverOverwritesAndReplacesOnlyKeepingTheOldOneWhole) {
    const std::string scenery = gamegen::SampleSceneryFile(1);
    const auto archive = [&](const std::string& name, const std::string& picture) {
        return Write({name,
                      gamegen::ZipArchiveBytes({gamegen::ZipEntry("Alps/EditScenery.sc2", scenery),
                                                gamegen::ZipEntry("Alps/BG.tga", picture)}),
                      {},
                      {}});
    };
    const std::string first = archive("first.zip", "old picture");
    const std::string second = archive("second.zip", "new picture");
    ASSERT_TRUE(Install({first}).Installed);

    const TInstallOutcome again = Install({first});
    EXPECT_TRUE(again.Plan.Refused.empty()) << AllText(again.Plan);
    EXPECT_EQ(again.Plan.Items.at(0).State, TItemState::AlreadyInstalled);
    EXPECT_FALSE(again.Installed);

    const test::TFolderSnapshot before = test::SnapshotOf(game.Path());
    const TInstallOutcome refused = Install({second});
    EXPECT_NE(AllText(refused.Plan).find("would overwrite AddOns\\Sceneries\\Alps"),
              std::string::npos)
        << AllText(refused.Plan);
    EXPECT_EQ(test::ChangedFiles(before, test::SnapshotOf(game.Path())),
              std::vector<std::string>{});

    const TInstallOutcome replaced = Install({second}, {.Replace = true});
    EXPECT_TRUE(replaced.Installed) << AllText(replaced.Plan);
    EXPECT_EQ(GameFile("AddOns\\Sceneries\\Alps\\BG.tga"), "new picture");
    EXPECT_EQ(
        GameFile("ZR9Man-Backups\\Replaced\\2027-01-01 17-05-09\\AddOns\\Sceneries\\Alps\\BG.tga"),
        "old picture");
}

TEST_F(AddonInstallTest, SeveralSourcesInstallTogetherOrNotAtAll) {
    std::vector<TAddonArchive> good = gamegen::GoodAddonArchives();
    std::vector<TAddonArchive> hostile = gamegen::HostileAddonArchives();
    const test::TFolderSnapshot before = test::SnapshotOf(game.Path());
    const TInstallOutcome outcome = Install({Write(good[0]), Write(hostile[0])});
    EXPECT_FALSE(outcome.Installed);
    EXPECT_EQ(test::ChangedFiles(before, test::SnapshotOf(game.Path())),
              std::vector<std::string>{});

    const TInstallOutcome twice = Install({Write(good[0]), Write(good[0])});
    EXPECT_NE(AllText(twice.Plan).find("goes to AddOns\\Sceneries\\Glacier"), std::string::npos)
        << AllText(twice.Plan);
}

TEST_F(AddonInstallTest, AFolderSourceInstallsLikeAnArchive) {
    const fs::path unpacked = downloads / "Unpacked";
    test::WriteBytes(unpacked / "Glacier/EditScenery.sc2", gamegen::SampleSceneryFile(1));
    test::WriteBytes(unpacked / "Glacier/Tracks/map.tga", "map");
    const TInstallOutcome outcome = Install({PathToUtf8(unpacked)});
    ASSERT_TRUE(outcome.Installed) << AllText(outcome.Plan);
    EXPECT_EQ(GameFile("AddOns\\Sceneries\\Glacier\\Tracks\\map.tga"), "map");
    EXPECT_TRUE(fs::exists(unpacked / "Glacier/Tracks/map.tga"));
}

#ifndef _WIN32
TEST_F(AddonInstallTest, AFolderSourcesLinksAreRefusedNotFollowed) {
    const fs::path unpacked = downloads / "Unpacked";
    test::WriteBytes(unpacked / "Glacier/EditScenery.sc2", gamegen::SampleSceneryFile(1));
    test::WriteBytes(downloads / "secret.txt", "not the add-on's");
    fs::create_symlink(downloads / "secret.txt", unpacked / "Glacier/BG.tga");
    const TInstallOutcome outcome = Install({PathToUtf8(unpacked)});
    EXPECT_EQ(AllText(outcome.Plan), "Glacier/BG.tga: is a link; links are not installed\n");
    EXPECT_FALSE(fs::exists(game / "AddOns/Sceneries/Glacier"));

    // A source that is itself a link to a folder.
    fs::remove(unpacked / "Glacier/BG.tga");
    fs::create_directory_symlink(unpacked, downloads / "Linked");
    const TInstallOutcome linked = Install({PathToUtf8(downloads / "Linked")});
    EXPECT_FALSE(linked.Installed);
    EXPECT_NE(AllText(linked.Plan).find("Folder refused: it is a link to a folder"),
              std::string::npos)
        << AllText(linked.Plan);
    EXPECT_FALSE(fs::exists(game / "AddOns/Sceneries/Glacier"));
}
#endif

TEST_F(AddonInstallTest, TheCatalogueLimitsHoldAfterTheInstall) {
    const fs::path sceneries = ResolveGamePath(gameFolder, kSceneriesFolder);
    int count = 0;
    for (const auto& entry : fs::directory_iterator(sceneries)) {
        count += fs::exists(entry.path() / kSceneryFile);
    }
    for (int i = count; i < kMaxSceneries; ++i) {
        test::WriteBytes(sceneries / ("Filler" + std::to_string(i)) / kSceneryFile, "");
    }
    const TInstallOutcome outcome = Install({Write(gamegen::GoodAddonArchives()[0])});
    EXPECT_NE(AllText(outcome.Plan).find("would hold 129 add-on sceneries, more than the 128"),
              std::string::npos)
        << AllText(outcome.Plan);
    EXPECT_FALSE(outcome.Installed);
}

TEST_F(AddonInstallTest, AnInterruptedInstallIsRolledBackOrFinishedByTheNextRun) {
    // Killed before its record was written: the scratch folder alone is left.
    test::WriteBytes(game / kInstallScratchFolder / "1/EditScenery.sc2", "half");
    EXPECT_NE(RecoverInterruptedInstall(gameFolder)->find("rolled back"), std::string::npos);
    EXPECT_FALSE(fs::exists(game / kInstallScratchFolder));
    EXPECT_EQ(RecoverInterruptedInstall(gameFolder), std::nullopt);
}

// The start-up goes on looking names up through the listings it gave the recovery: none may
// still show what the recovery took away.
TEST_F(AddonInstallTest, ARecoveryTellsTheListingsItLooksUpThroughOfWhatItChanged) {
    test::WriteBytes(game / kInstallScratchFolder / "1/EditScenery.sc2", "half");
    const std::string otherCase = CaseBlindKey(kInstallScratchFolder);
    FolderListings listings;
    ASSERT_EQ(ResolveGamePath(gameFolder, otherCase, listings), game / kInstallScratchFolder);

    ASSERT_TRUE(RecoverInterruptedInstall(gameFolder, listings));
    EXPECT_EQ(ResolveGamePath(gameFolder, otherCase, listings), game / otherCase);
}

}  // namespace
}  // namespace zr9
