#pragma once

#include <windows.h>

#include "desktop/Commands.h"

namespace zr9::win32 {

// The pictures of the windows, drawn here rather than loaded from files.

inline constexpr int kSplashWidth = 571;
inline constexpr int kSplashHeight = 262;

// The splash background at 96 DPI (the caller scales the device context): a road running
// towards the horizon at dusk, with the tool's name.
void PaintSplashPicture(HDC device);

// The program's icon at `size` by `size` pixels: a chequered flag on red. The caller owns it.
HICON ProgramIcon(int size);

// The pictures of the command buttons: a floppy disk, a green arrow to play, a blue circle with
// an "i"; none for TCommandPicture::None. The caller owns them.
HICON ButtonPicture(TCommandPicture picture, int size);

}  // namespace zr9::win32
