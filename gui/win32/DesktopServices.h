#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace zr9::win32 {

// What the windows ask of the system beyond themselves; the tests put recorders in their place.
struct TDesktopServices {
    // A modal box with the text, the caption and an OK button, no icon, owned by `owner`.
    std::function<void(HWND owner, const std::wstring& text, const std::wstring& caption)>
        ShowMessageBox;
    // Asks the shell to open a file or an address (its "open" verb) in `folder` (empty: none).
    // False when the shell refused.
    std::function<bool(HWND owner, const std::wstring& target, const std::wstring& folder)> Open;
    // The folder dialog, opened at `start` (empty: where the system likes): the folder picked,
    // or nothing when the player cancelled.
    std::function<std::wstring(HWND owner, const std::wstring& start)> ChooseFolder;
    // The open dialog for a zip archive: the file picked, or nothing when the player cancelled.
    std::function<std::wstring(HWND owner)> ChooseArchive;
    // The folder dialog for add-ons unpacked by hand: the folder picked, or nothing when the
    // player cancelled.
    std::function<std::wstring(HWND owner)> ChooseAddonFolder;
    // A modal question with Yes and No, No the default, owned by `owner`: true for Yes.
    std::function<bool(HWND owner, const std::wstring& text, const std::wstring& caption)> AskYesNo;
    // A context menu at `at` (on the screen), until the player chooses or leaves it: the id
    // of the item chosen, or 0.
    std::function<UINT(HWND owner, HMENU menu, POINT at)> ShowMenu;
};

TDesktopServices SystemDesktop();

}  // namespace zr9::win32
