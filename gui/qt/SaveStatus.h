#pragma once

#include "app/DesktopSession.h"
#include "gui/qt/MainWindow.h"

namespace zr9::gui {

// Shows on the line under the buttons whether the check marks on screen are what the game's
// files hold, with the files the last save wrote on hover.
void ShowSaveStatus(TForm1& form, const DesktopSession& session);

}  // namespace zr9::gui
