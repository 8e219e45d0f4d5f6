#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "desktop/WindowTexts.h"
#include "gui/win32/Controls.h"
#include "view/View.h"

namespace zr9::win32 {

// The window side of a box (titles and rows: desktop/WindowTexts.h): a group box, and per row
// a caption and a value
// label reading "nil" (the comment, 29 letters x, wrapped in a narrow column that scrolls).
// Ids: gui/win32/ControlIds.h.
void CreateInfoBox(HWND page, TInfoBox box);
// A comment's scroll bar shows only while its text runs past its room.
void ShowCommentScrollBar(HWND comment);
// The height its rows ask for, at 96 DPI.
int InfoBoxHeight(TInfoBox box);
// Places the box and its rows (at 96 DPI; a height of 0 is the one its rows ask for) and gives
// back its height.
int PlaceInfoBox(HWND page, TInfoBox box, const TScale& scale, int x, int y, int width,
                 int height = 0);

}  // namespace zr9::win32
