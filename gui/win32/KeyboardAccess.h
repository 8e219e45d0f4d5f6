#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "desktop/Commands.h"

namespace zr9::win32 {

class TForm1;

// The main window as the shell describes it for the keyboard and assistive technology
// (desktop/KeyboardAccess.h): the access keys marked in the captions of the controls, their
// labels and the page tabs, and each control's name as MSAA and UI Automation read it (its text,
// which a list's label before it also gives). Gives back the controls in tab order.
std::vector<HWND> FollowKeyboardAccess(TForm1& window, const TCommandTable& commands);

// Shows a new caption (Windows-1252, shown as it is) on a control or label that carries an
// access key, with the key marked again.
void SetMarkedCaption(HWND control, const std::string& caption);

// What a key pressed in the main window runs before the dialog keys: Tab along the tab order,
// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Page Down and Ctrl+Page Up to the next or previous page, Alt
// with a page's key to that page, and the commands' shortcuts. True when the key was taken.
bool TakesWindowKey(TForm1& window, const std::vector<HWND>& tabOrder,
                    const TCommandTable& commands, const MSG& message);

}  // namespace zr9::win32
