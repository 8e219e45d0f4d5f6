// A command added to the shell's table appears in zr9man.exe's window and runs, with no code
// of the window's own.
#include <gtest/gtest.h>

#include "desktop/WindowTexts.h"
#include "gui/win32/ScreenText.h"
#include "tests/win32/Win32Session.h"

namespace zr9::test {

namespace {

TEST(Win32CommandTableTest, AnAddedCommandIsAButtonOfTheColumnThatRuns) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    TRecordingDesktop desktop;
    const win32::TDesktopServices services = desktop.Services();
    SystemClock clock;
    TCommandTable commands = StandardCommands();
    int ran = 0;
    commands.push_back(
        {.Name = "Wave",
         .Caption = "Wave && smile",
         .Run = [&ran](DesktopShell&) { ++ran; },
         .Enabled = [](const TState& state) { return state.Profiles[1].Selected != 0; },
         .Tip = "Wave at the player & smile"});
    win32::DesktopProgram program(services, clock, commands);
    ASSERT_TRUE(program.Start(game.Path()));

    HWND wave = program.MainWindow().CommandButton(commands.size() - 1);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(TextOf(wave), L"Wave && smile");
    EXPECT_EQ(ToolTipOf(program.MainWindow().Handle(), wave), L"Wave at the player & smile");
    EXPECT_TRUE(IsWindowVisible(wave));
    // Below the last standard command, in table order.
    RECT waveRect{};
    RECT aboutRect{};
    GetWindowRect(wave, &waveRect);
    GetWindowRect(program.MainWindow().Control(win32::About), &aboutRect);
    EXPECT_GT(waveRect.top, aboutRect.top);
    EXPECT_FALSE(IsWindowEnabled(wave));

    HWND profiles = program.MainWindow().Control(win32::CLBProfiles);
    ClickCheckBox(profiles, 0);
    EXPECT_TRUE(IsWindowEnabled(wave));
    Click(wave);
    EXPECT_EQ(ran, 1);
}

// The tips are the command table's, as the Qt program shows them; the car page explains the
// add-on car marker.
TEST(Win32CommandTableTest, EveryCommandButtonShowsTheTipOfItsCommand) {
    TWin32Session session;
    ASSERT_TRUE(session.Start());
    const TCommandTable commands = StandardCommands();
    for (std::size_t index = 0; index < commands.size(); ++index) {
        EXPECT_FALSE(commands[index].Tip.empty()) << commands[index].Name;
        if (commands[index].Place == TCommandPlace::ContextMenu) {
            continue;  // an item of a menu, no button
        }
        EXPECT_EQ(ToolTipOf(session.Window(), session.Program().MainWindow().CommandButton(index)),
                  win32::ToScreen(commands[index].Tip))
            << commands[index].Name;
    }
    EXPECT_EQ(TextOf(session.Control(win32::CarMarkerLegend)),
              win32::ToScreen(kAddonCarMarkerLegend));
}

}  // namespace

}  // namespace zr9::test
