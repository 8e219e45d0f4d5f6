// The desktop program from its launch to the main window on screen: the windows built, the
// start-up with its splash, the main window shown and painted. On a game folder at the
// catalogue's limits (32 profiles, 2048 cars, 128 sceneries, 128 missions) beside the demo
// folder (3 profiles, 6 cars, 4 sceneries, 4 missions): a full catalogue must not keep the
// player waiting much longer than a small one. Run it on the offscreen platform
// (QT_QPA_PLATFORM=offscreen), which draws like a screen without needing one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/Startup.h"
#include "bench/RatioReporter.h"
#include "gui/qt/DesktopProgram.h"
#include "gui/qt/Entry.h"
#include "platform/Clock.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The argument that makes this program one launch of the desktop program in a game folder.
constexpr std::string_view kShowWindow = "--show-window";

// One launch, as a player starts the program: the windows over a start-up in `folder`. The
// process ends as soon as the main window is on screen, with status 0, and closes nothing:
// closing the windows is no part of showing them.
[[noreturn]] void ShowWindow(int argc, char** argv, const fs::path& folder) {
    QApplication application(argc, argv);
    zr9::gui::SetUpApplication();
    zr9::gui::TDesktopServices desktop = zr9::gui::SystemDesktop();
    // A message box would wait for a click that never comes: these folders show none.
    desktop.ShowMessageBox = [](QWidget*, const QString&, const QString&) { std::_Exit(3); };
    const zr9::SystemClock clock;
    zr9::gui::DesktopProgram program(desktop, clock);
    if (!program.Start(folder)) {
        std::_Exit(1);
    }
    // What the event loop does first: lay the main window out and paint it.
    QApplication::processEvents();
    const QWindow* window = program.MainWindow().windowHandle();
    std::_Exit(window != nullptr && window->isExposed() ? 0 : 2);
}

// A generated game folder, started once so that the one-time backups exist: every measured
// launch then does what a player's every later launch does.
struct TStartedFolder {
    explicit TStartedFolder(const zr9::gamegen::TGameFolderOptions& options) {
        zr9::gamegen::GenerateGameFolder(folder.Path(), options);
        zr9::TState state;
        zr9::PlainView view;
        zr9::RunStartup(state, view, folder.Path());
    }
    zr9::test::TempFolder folder;
};

// Each launch is a process of its own, started afresh from the program file: nothing that Qt,
// the windows or the memory allocator keep carries over from one launch to the next. What the
// launches print (Qt's notes) is thrown away, so that the table and the ratios stay readable.
void LaunchesToWindow(benchmark::State& state, const fs::path& folder) {
    std::string program = "/proc/self/exe";
    std::string flag(kShowWindow);
    std::string where = folder.string();
    char* argv[] = {program.data(), flag.data(), where.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, argv[0], &quiet, nullptr, argv, environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the main window did not come up");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}

void WindowOnDemo(benchmark::State& state) {
    static const TStartedFolder demo(zr9::gamegen::DemoPreset());
    LaunchesToWindow(state, demo.folder.Path());
}
BENCHMARK(WindowOnDemo)->Unit(benchmark::kMillisecond);

void WindowAtLimits(benchmark::State& state) {
    static const TStartedFolder limits(zr9::gamegen::LimitsPreset());
    LaunchesToWindow(state, limits.folder.Path());
}
BENCHMARK(WindowAtLimits)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == kShowWindow) {
        ShowWindow(argc, argv, argv[2]);
    }
    return zr9::bench::RunWithRatios(argc, argv, {{"WindowAtLimits", "WindowOnDemo", 1.5}});
}
