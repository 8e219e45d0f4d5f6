#include <windows.h>

#include <commctrl.h>

#include <string>

#include "desktop/StartRequest.h"
#include "gui/win32/DesktopServices.h"
#include "gui/win32/Entry.h"
#include "platform/CommandLine.h"
#include "platform/WideText.h"

namespace {

// A window program started from a console answers help, the version and a usage error there
// (or into the file or pipe its output goes to); one started from Explorer has no console and
// shows a message box instead. False when there is no console.
bool AnswerOnConsole(const zr9::TStartAnswer& answer) {
    HANDLE stream = GetStdHandle(answer.ToStandardOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE) {
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
            return false;
        }
        stream = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                             nullptr);
        if (stream == INVALID_HANDLE_VALUE) {
            return false;
        }
    }
    DWORD written = 0;
    DWORD mode = 0;
    // A console shows wide text; a file or a pipe takes the UTF-8 bytes.
    if (GetConsoleMode(stream, &mode)) {
        const std::wstring text = zr9::WideFromUtf8(answer.Text);
        WriteConsoleW(stream, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        WriteFile(stream, answer.Text.data(), static_cast<DWORD>(answer.Text.size()), &written,
                  nullptr);
    }
    return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const zr9::TStartRequest request = zr9::ReadStartRequest(zr9::CommandLineArguments(0, nullptr));
    if (const auto answer = zr9::AnswerWithoutWindows(request);
        answer && AnswerOnConsole(*answer)) {
        return answer->ExitStatus;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_WIN95_CLASSES | ICC_LINK_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    // The shell's folder dialog is a COM object.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const zr9::win32::TDesktopServices desktop = zr9::win32::SystemDesktop();
    return zr9::win32::RunDesktopProgram(request, desktop);
}
