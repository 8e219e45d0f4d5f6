#include "gui/win32/Entry.h"

#include <filesystem>
#include <optional>

#include "gui/win32/DesktopProgram.h"
#include "gui/win32/FolderChoice.h"

namespace zr9::win32 {

namespace {

// What the arguments ask for.
struct TStartRequest {
    bool Usable = true;         // false: a usage error
    bool ChooseFolder = false;  // --choose-folder: ask for the game folder first
    // As `-C DIR` or `-CDIR` gives it. An empty path is the current folder: the start-up
    // enters the folder as given and reports one it cannot enter.
    std::filesystem::path Folder;
};

TStartRequest ReadArguments(const std::vector<std::wstring>& arguments) {
    if (arguments.size() <= 1) {
        return {};
    }
    if (arguments.size() == 2 && arguments[1] == L"--choose-folder") {
        return {true, true, {}};
    }
    if (arguments.size() == 3 && arguments[1] == L"-C") {
        return {true, false, arguments[2]};
    }
    if (arguments.size() == 2 && arguments[1].size() > 2 && arguments[1].starts_with(L"-C")) {
        return {true, false, arguments[1].substr(2)};
    }
    return {false, false, {}};
}

}  // namespace

int RunDesktopProgram(const std::vector<std::wstring>& arguments, const TDesktopServices& desktop) {
    const TStartRequest request = ReadArguments(arguments);
    if (!request.Usable) {
        desktop.ShowMessageBox(nullptr, L"Usage: zr9man [-C GAMEFOLDER | --choose-folder]",
                               L"ZR9 Manager");
        return 2;
    }
    const std::optional<std::filesystem::path> folder =
        request.ChooseFolder ? ChooseGameFolder(desktop) : request.Folder;
    // A cancelled folder dialog ends the program, as the player asked.
    if (!folder) {
        return 0;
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
