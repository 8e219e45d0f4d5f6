#include "gui/qt/LayoutScale.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>
#include <cmath>

#include "desktop/WindowTexts.h"

namespace zr9::gui {

namespace {

// A font given in pixels tells its points only once matched.
double PointsOf(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

}  // namespace

QFont WindowFont(const QFont& desktopFont) {
    QFont font = desktopFont;
    if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))) {
        font.setFamily(QStringLiteral("MS Sans Serif"));
    }
    font.setPointSizeF(kLayoutFontPoints * LayoutScaleForDesktopFont(PointsOf(desktopFont)));
    return font;
}

int LayoutPixels(const QWidget* widget, int pixels) {
    const double scale = std::max(1.0, PointsOf(widget->font()) / kLayoutFontPoints);
    return static_cast<int>(std::lround(pixels * scale));
}

}  // namespace zr9::gui
