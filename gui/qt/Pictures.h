#pragma once

#include <QImage>
#include <QPixmap>

namespace zr9::gui {

// The pictures of the windows, drawn here rather than loaded from files.

// The splash background, 571 by 262: a road running towards the horizon at dusk, with the
// tool's name. Needs a running application for its text.
QPixmap SplashPicture();

// The program's icon at `size` by `size` pixels (32 in the About box): a chequered flag.
// Drawn without text, so the build can make the installed icon without a display.
QImage ProgramIcon(int size);

}  // namespace zr9::gui
