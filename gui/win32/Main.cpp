/*
 * Prepares the common controls and COM for this thread, splits the command line and passes the
 * arguments with the system's desktop services to RunDesktopProgram, whose result becomes the exit
 * status.
 */
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "gui/win32/DesktopServices.h"
#include "gui/win32/Entry.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_WIN95_CLASSES | ICC_LINK_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    // The shell's folder dialog is a COM object.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    int count = 0;
    wchar_t** values = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::vector<std::wstring> arguments(values, values + count);
    // The vector holds its own copies of the strings by now.
    LocalFree(values);
    const zr9::win32::TDesktopServices desktop = zr9::win32::SystemDesktop();
    return zr9::win32::RunDesktopProgram(arguments, desktop);
}
