// A command added to the shell's table appears in zr9man.exe's window and runs, with no code
// of the window's own.
#include <gtest/gtest.h>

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
    commands.push_back({"Wave", "Wave && smile", TCommandPlace::Column, TCommandPicture::None,
                        [&ran](DesktopShell&) { ++ran; },
                        [](const TState& state) { return state.Profiles[1].Selected != 0; },
                        "Wave at the player & smile"});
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

}  // namespace

}  // namespace zr9::test
