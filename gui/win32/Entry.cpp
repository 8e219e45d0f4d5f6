#include "gui/win32/Entry.h"

#include <filesystem>
#include <optional>

#include "gui/win32/DesktopProgram.h"

namespace zr9::win32 {

namespace {

// The folder to start in, as `-C DIR` or `-CDIR` gives it; nothing for a usage error. An
// empty path is the current folder: the start-up enters the folder as given and reports one
// it cannot enter.
std::optional<std::filesystem::path> StartFolder(const std::vector<std::wstring>& arguments) {
    if (arguments.size() <= 1) {
        return std::filesystem::path();
    }
    if (arguments.size() == 3 && arguments[1] == L"-C") {
        return std::filesystem::path(arguments[2]);
    }
    if (arguments.size() == 2 && arguments[1].size() > 2 && arguments[1].starts_with(L"-C")) {
        return std::filesystem::path(arguments[1].substr(2));
    }
    return std::nullopt;
}

}  // namespace

int RunDesktopProgram(const std::vector<std::wstring>& arguments, const TDesktopServices& desktop) {
    const std::optional<std::filesystem::path> folder = StartFolder(arguments);
    if (!folder) {
        desktop.ShowMessageBox(nullptr, L"Usage: zr9man [-C GAMEFOLDER]", L"ZR9 Manager");
        return 2;
    }
    SystemClock clock;
    DesktopProgram program(desktop, clock);
    program.MainWindow().OnDestroyed = [] { PostQuitMessage(0); };
    if (!program.Start(*folder)) {
        return 1;
    }
    HWND main = program.MainWindow().Handle();
    HWND about = program.AboutBox().Handle();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab and the arrow keys move between the controls, as in a dialog.
        if (program.AboutBox().TakesKey(message) || IsDialogMessageW(main, &message) ||
            IsDialogMessageW(about, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace zr9::win32
