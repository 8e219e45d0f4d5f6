#include "gui/win32/Entry.h"

#include <filesystem>
#include <optional>

#include "app/Startup.h"
#include "gui/win32/DesktopProgram.h"
#include "gui/win32/FolderMemory.h"
#include "gui/win32/ScreenText.h"
#include "platform/PathText.h"
#include "platform/WideText.h"

namespace zr9::win32 {

int RunDesktopProgram(const TStartRequest& request, const TDesktopServices& desktop) {
    if (const auto answer = AnswerWithoutWindows(request)) {
        desktop.ShowMessageBox(nullptr, WideFromUtf8(answer->BoxText), ToScreen(kApplicationTitle));
        return answer->ExitStatus;
    }
    const std::optional<std::filesystem::path> folder =
        StartFolder(request, RegistryMemory(), [&desktop](const std::string& start) {
            return Utf8FromWideLossy(desktop.ChooseFolder(nullptr, WideFromUtf8(start)));
        });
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
    HWND backups = program.BackupsWindow().Handle();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab and the arrow keys move between the controls, as in a dialog.
        if (program.AboutBox().TakesKey(message) || IsDialogMessageW(main, &message) ||
            IsDialogMessageW(about, &message) || IsDialogMessageW(backups, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace zr9::win32
