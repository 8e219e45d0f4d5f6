#include "gui/win32/DesktopServices.h"

#include <shellapi.h>
#include <shobjidl.h>

namespace zr9::win32 {

namespace {

// The shell's open dialog with `extra` options and, when given, a file type (the thread has
// COM); nothing when cancelled or unavailable.
std::wstring ShowOpenDialog(HWND owner, FILEOPENDIALOGOPTIONS extra, const wchar_t* title,
                            const std::wstring& start, const COMDLG_FILTERSPEC* fileType) {
    IFileOpenDialog* dialog = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&dialog)))) {
        return {};
    }
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | extra | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog->SetTitle(title);
    if (fileType != nullptr) {
        dialog->SetFileTypes(1, fileType);
    }
    IShellItem* folder = nullptr;
    if (!start.empty() &&
        SUCCEEDED(SHCreateItemFromParsingName(start.c_str(), nullptr, IID_PPV_ARGS(&folder)))) {
        dialog->SetFolder(folder);
        folder->Release();
    }
    std::wstring chosen;
    IShellItem* picked = nullptr;
    if (SUCCEEDED(dialog->Show(owner)) && SUCCEEDED(dialog->GetResult(&picked))) {
        PWSTR path = nullptr;
        if (SUCCEEDED(picked->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
            chosen = path;
            CoTaskMemFree(path);
        }
        picked->Release();
    }
    dialog->Release();
    return chosen;
}

std::wstring ShowFolderDialog(HWND owner, const std::wstring& start) {
    return ShowOpenDialog(owner, FOS_PICKFOLDERS, L"Choose the Zyrax 9 folder", start, nullptr);
}

std::wstring ShowArchiveDialog(HWND owner) {
    static const COMDLG_FILTERSPEC kZipArchives{L"Zip archives (*.zip)", L"*.zip"};
    return ShowOpenDialog(owner, FOS_FILEMUSTEXIST, L"Install add-on", {}, &kZipArchives);
}

std::wstring ShowAddonFolderDialog(HWND owner) {
    return ShowOpenDialog(owner, FOS_PICKFOLDERS, L"Install add-on", {}, nullptr);
}

}  // namespace

TDesktopServices SystemDesktop() {
    TDesktopServices desktop;
    desktop.ShowMessageBox = [](HWND owner, const std::wstring& text, const std::wstring& caption) {
        MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_SETFOREGROUND);
    };
    desktop.Open = [](HWND owner, const std::wstring& target, const std::wstring& folder) {
        // ShellExecute tells success by a value above 32.
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteW(owner, L"open", target.c_str(), nullptr,
                          folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL));
        return result > 32;
    };
    desktop.ChooseFolder = ShowFolderDialog;
    desktop.ChooseArchive = ShowArchiveDialog;
    desktop.ChooseAddonFolder = ShowAddonFolderDialog;
    desktop.AskYesNo = [](HWND owner, const std::wstring& text, const std::wstring& caption) {
        return MessageBoxW(owner, text.c_str(), caption.c_str(),
                           MB_YESNO | MB_DEFBUTTON2 | MB_SETFOREGROUND) == IDYES;
    };
    desktop.ShowMenu = [](HWND owner, HMENU menu, POINT at) {
        return static_cast<UINT>(TrackPopupMenu(
            menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr));
    };
    return desktop;
}

}  // namespace zr9::win32
