// The desktop session's status line tells from the start whether the game's files hold the
// choice the tool remembers, as its last save left them.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/DesktopSession.h"
#include "platform/GamePath.h"
#include "profiles/CareerFile.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

std::string StatusAtStart(const fs::path& game) {
    PlainView view;
    const FixedClock clock{{2024, 5, 17, 21, 4, 9}};
    DesktopSession session(view, clock);
    EXPECT_TRUE(session.Start(game));
    return session.StatusLine();
}

TEST(DesktopSessionStatus, SaysChangesNotSavedFromTheStartWhereTheGameFilesDiffer) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    PlainView view;
    const FixedClock clock{{2024, 5, 17, 21, 4, 9}};
    fs::path career;
    {
        DesktopSession session(view, clock);
        ASSERT_TRUE(session.Start(game.Path()));
        career = ResolveGamePath(session.State().GameFolder,
                                 CareerGameName(session.State().Profiles[1].Name));
        // Before any save of the tool nothing is claimed.
        EXPECT_EQ(session.StatusLine(), "");
        session.Run([](TState& state, View&) {
            state.Sceneries[1].Selected = kSelectedFlag;
            state.Missions[1].Selected = kSelectedFlag;
            state.Profiles[1].Selected = kSelectedFlag;
        });
        ASSERT_TRUE(session.Save());
        session.Close();
    }
    EXPECT_EQ(StatusAtStart(game.Path()), "");

    struct TCase {
        const char* what;
        fs::path file;
        std::string bytes;  // put there by hand, or by another tool
    };
    const std::string careerBackup = [&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(career.parent_path())) {
            if (entry.path().extension() == ".bak") {
                return ReadBytes(entry.path());
            }
        }
        return std::string();
    }();
    ASSERT_FALSE(careerBackup.empty());
    const TCase cases[] = {
        {"the database put back by hand", game / "FrontEnd" / "zr9.ds",
         ReadBytes(game / "FrontEnd" / "ZR9.bak")},
        {"the menu script put back by hand", game / "FrontEnd" / "Runtime.fxp",
         ReadBytes(game / "FrontEnd" / "Runtime.bak")},
        {"the career put back from its backup", career, careerBackup},
        {"a save that stopped part-way", game / "ZR9Man.saved", "ZR9 Manager saving\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string was = ReadBytes(c.file);
        WriteBytes(c.file, c.bytes);
        EXPECT_EQ(StatusAtStart(game.Path()), "Changes not saved yet");
        WriteBytes(c.file, was);
        EXPECT_EQ(StatusAtStart(game.Path()), "");
    }

    // A save mends it.
    WriteBytes(game / "FrontEnd" / "zr9.ds", ReadBytes(game / "FrontEnd" / "ZR9.bak"));
    DesktopSession session(view, clock);
    ASSERT_TRUE(session.Start(game.Path()));
    EXPECT_EQ(session.StatusLine(), "Changes not saved yet");
    ASSERT_TRUE(session.Save());
    EXPECT_EQ(session.StatusLine(), "Saved at 21:04:09");
}

}  // namespace
}  // namespace zr9
