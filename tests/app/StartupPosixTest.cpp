// What the start-up does on POSIX systems alone: file modes and a player who is not root, FIFOs
// and devices among the add-ons, names that differ only in letter case, the path length limit.
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "tests/app/StartupFixture.h"
#include "tests/support/ChildProcess.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using gamegen::TBrokenKind;
using gamegen::TGameFolderOptions;
using test::MessagesNaming;
using test::SmallFolder;
using test::Start;
using test::TempFolder;
using test::WriteBytes;

// A game folder whose path leaves room for "FrontEnd/zr9.ds" but not for the temporary file
// the backup is copied through.
fs::path FolderAtTheEdgeOfThePathLimit(const fs::path& parent) {
    const std::size_t length = PATH_MAX - 1 - std::string_view("/FrontEnd/.ZR9.bak.zr9tmp.").size();
    fs::path folder = parent;
    while (folder.native().size() + 1 + 200 < length) {
        folder /= std::string(200, 'a');
    }
    return folder / std::string(length - folder.native().size() - 1, 'b');
}

TEST(Startup, ABackupThatIsNotMadeForALinkOrThePathLimitIsReported) {
    test::ExpectEachBackupFailureReported({
        {"a link to nothing",
         [](const fs::path& game) {
             fs::create_symlink("gone.bak", game / "FrontEnd" / "ZR9.bak");
             return game;
         },
         "it is a link to nothing"},
        {"a path too long for the copy",
         [](const fs::path& game) {
             const fs::path deep = FolderAtTheEdgeOfThePathLimit(game);
             fs::create_directories(deep);
             fs::rename(game / "FrontEnd", deep / "FrontEnd");
             return deep;
         },
         "File name too long"},
    });
}

// A player, unlike root, may find the backup unreadable or "FrontEnd" write-protected.
TEST(Startup, ABackupThatCannotBeMadeOrReadIsReportedToAPlainUser) {
    struct Case {
        const char* what;
        const char* protect;
    };
    for (const Case& c :
         {Case{"unreadable backup", "FrontEnd/ZR9.bak"}, Case{"FrontEnd", "FrontEnd"}}) {
        TempFolder game;
        gamegen::GenerateGameFolder(game.Path(), SmallFolder());
        if (std::string_view(c.protect) == "FrontEnd/ZR9.bak") {
            WriteBytes(game / "FrontEnd" / "ZR9.bak", "the first backup");
            ::chmod((game / c.protect).c_str(), 0);
        } else {
            ::chmod((game / c.protect).c_str(), 0555);
        }
        ::chmod(game.Path().c_str(), 0755);
        const test::TChildEnd end = test::RunInChild([&] {
            if (!test::DropRoot()) {
                return 3;
            }
            const auto started = Start(game.Path());
            int warnings = 0;
            for (const TPlainMessage& message : started->View.Messages) {
                warnings += message.Text.find("ZR9.bak") != std::string::npos &&
                            message.Text.find("Permission denied") != std::string::npos;
            }
            return started->Completed && warnings == 1 ? 0 : 1;
        });
        EXPECT_EQ(end.Status, 0) << c.what << " (3: could not drop root)";
    }
}

// Only what the game could read as files: a FIFO would stall the start-up, /dev/zero fill the
// memory. They are passed over like folders.
TEST(Startup, MissionsAreRegularFilesOnly) {
    TempFolder game;
    TGameFolderOptions options = SmallFolder();
    gamegen::GenerateGameFolder(game.Path(), options);
    const fs::path missions = game / "AddOns" / "Missions";
    ASSERT_EQ(::mkfifo((missions / "Stall.MIS").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", missions / "Zero.MIS");
    fs::create_symlink(fs::directory_iterator(missions)->path(), missions / "Linked.MIS");

    const auto started = Start(game.Path());

    ASSERT_TRUE(started->Completed);
    std::vector<std::string> names;
    for (int n = 1; n <= started->State.MissionCount; ++n) {
        names.push_back(started->State.Missions[n].FileName);
    }
    EXPECT_EQ(std::count(names.begin(), names.end(), "Stall.MIS"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Zero.MIS"), 0);
}

// Something that is not a file under the database's name is named as what it is; the warning
// about a missing database is for a folder that has none.
TEST(Startup, ADatabaseThatIsNoFileIsReportedAsWhatItIs) {
    struct Case {
        const char* what;
        void (*plant)(const fs::path& database);
        const char* detail;
    };
    const std::vector<Case> cases = {
        {"folder", [](const fs::path& d) { fs::create_directory(d); },
         "it is a folder, not a file"},
        {"FIFO", [](const fs::path& d) { ::mkfifo(d.c_str(), 0644); }, "it is a FIFO, not a file"},
    };
    for (const Case& c : cases) {
        TempFolder game;
        gamegen::GenerateGameFolder(game.Path(), SmallFolder(TBrokenKind::NoDatabase));
        c.plant(game / "FrontEnd" / "zr9.ds");
        const auto started = Start(game.Path());
        EXPECT_FALSE(started->Completed) << c.what;
        ASSERT_EQ(started->View.Messages.size(), 1u) << c.what;
        EXPECT_EQ(started->View.Messages[0].Caption, "Error") << c.what;
        EXPECT_NE(started->View.Messages[0].Text.find(c.detail), std::string::npos)
            << started->View.Messages[0].Text;
    }
}

// Windows holds one of two names that differ only in letter case, and the game under Wine
// sees one: the catalogue lists the one the lookups take, the smallest, and names the other.
TEST(Startup, NamesThatDifferOnlyInCaseAreListedOnce) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    const auto twin = [](const fs::path& original) {
        std::string name = original.filename().string();
        std::string flipped = name;
        std::transform(name.begin(), name.end(), flipped.begin(), [](char c) {
            return std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                               : static_cast<char>(std::toupper(c));
        });
        fs::copy(original, original.parent_path() / flipped, fs::copy_options::recursive);
        return std::pair{std::min(name, flipped), std::max(name, flipped)};
    };
    const gamegen::TGameFolderContent content = gamegen::MakeGameFolderContent(SmallFolder());
    const auto profile = twin(game / "ZR9-Saves" / gamegen::DiskName(content.Profiles[0].Name));
    const auto car = twin(game / "AddOns" / "autos" / gamegen::DiskName(content.Cars[0].Folder));
    const auto mission =
        twin(game / "AddOns" / "Missions" / gamegen::DiskName(content.Missions[0].Record.FileName));

    const auto started = Start(game.Path());

    ASSERT_TRUE(started->Completed);
    const TState& state = started->State;
    std::vector<std::string> listed;
    for (int n = 1; n <= state.ProfileCount; ++n) {
        listed.push_back(Cp1252ToUtf8(state.Profiles[n].Name));
    }
    for (int n = 1; n <= state.CarCount; ++n) {
        listed.push_back(Cp1252ToUtf8(state.Cars[n].Folder));
    }
    for (int n = 1; n <= state.MissionCount; ++n) {
        listed.push_back(Cp1252ToUtf8(state.Missions[n].FileName));
    }
    for (const auto& [kept, passedOver] : {profile, car, mission}) {
        EXPECT_EQ(std::count(listed.begin(), listed.end(), kept), 1) << kept;
        EXPECT_EQ(std::count(listed.begin(), listed.end(), passedOver), 0) << passedOver;
        const std::vector<TPlainMessage> messages =
            MessagesNaming(started->View, passedOver + "\"");
        ASSERT_EQ(messages.size(), 1u) << passedOver;
        EXPECT_NE(messages[0].Text.find(kept + "\""), std::string::npos) << messages[0].Text;
    }
    EXPECT_EQ(state.ProfileCount, 3);
    EXPECT_EQ(state.CarCount, 2);
    EXPECT_EQ(state.MissionCount, 2);
}

// A settings file the player may not read: the start-up ends with the I/O error naming it. Run
// as a user who is not root, for whom the file's mode counts.
TEST(SettingsFile, AReadErrorEndsTheStartupWithItsReport) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    // The one-time backups exist already, so that the plain user needs to write nothing.
    ASSERT_TRUE(Start(game.Path())->Completed);
    WriteBytes(game / "ZR9Man.ini", "Sceneries:\r\n");
    ::chmod((game / "ZR9Man.ini").c_str(), 0);
    ::chmod(game.Path().c_str(), 0755);

    const test::TChildEnd end = test::RunInChild([&] {
        if (!test::DropRoot()) {
            return 9;
        }
        const auto started = Start(game.Path());
        if (started->Completed) {
            return 1;
        }
        const PlainView& view = started->View;
        if (view.Messages.size() != 1 || view.Messages[0].Caption != "Error" ||
            view.MainWindowVisible) {
            return 2;
        }
        const std::string& text = view.Messages[0].Text;
        return text.find("I/O error 13: Permission denied") != std::string::npos &&
                       text.find(PathToUtf8(game / "ZR9Man.ini")) != std::string::npos
                   ? 0
                   : 3;
    });
    EXPECT_EQ(end.Status, 0) << "1: started, 2: other messages, 3: another text, 9: still root";
}

}  // namespace
}  // namespace zr9
