#pragma once

#include <QFont>

class QWidget;

namespace zr9::gui {

// The windows' font for the desktop's: the face the windows were laid out for where the
// system has it, else the desktop's own, at 8 points on the usual desktop font and larger in
// proportion to a larger one.
QFont WindowFont(const QFont& desktopFont);

// A size of the windows' layout (pixels at 96 DPI, which Qt scales to the screen) at the
// widget's font: larger in proportion when the font is larger than the 8 points laid out for.
int LayoutPixels(const QWidget* widget, int pixels);

}  // namespace zr9::gui
