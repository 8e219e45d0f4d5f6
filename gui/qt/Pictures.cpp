#include "gui/qt/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zr9::gui {

namespace {

constexpr int kSplashWidth = 571;
constexpr int kSplashHeight = 262;
constexpr int kHorizon = 150;

void PaintSky(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0.0, QColor(18, 24, 64));
    sky.setColorAt(0.6, QColor(120, 60, 110));
    sky.setColorAt(1.0, QColor(250, 150, 70));
    painter.fillRect(0, 0, kSplashWidth, kHorizon, sky);
    // Hills against the evening light.
    QPainterPath hills;
    hills.moveTo(0, kHorizon);
    hills.cubicTo(90, 112, 170, 138, 250, 124);
    hills.cubicTo(330, 108, 420, 140, 480, 118);
    hills.cubicTo(520, 104, 550, 122, kSplashWidth, 116);
    hills.lineTo(kSplashWidth, kHorizon);
    hills.closeSubpath();
    painter.fillPath(hills, QColor(40, 28, 58));
}

void PaintRoad(QPainter& painter) {
    QLinearGradient ground(0, kHorizon, 0, kSplashHeight);
    ground.setColorAt(0.0, QColor(34, 50, 38));
    ground.setColorAt(1.0, QColor(8, 14, 10));
    painter.fillRect(0, kHorizon, kSplashWidth, kSplashHeight - kHorizon, ground);

    // The road keeps clear of the texts in the two bottom corners.
    const QPointF vanishing(270, kHorizon);
    const QPolygonF road{vanishing + QPointF(-6, 0), vanishing + QPointF(6, 0),
                         QPointF(370, kSplashHeight), QPointF(120, kSplashHeight)};
    painter.setBrush(QColor(52, 52, 58));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(road);
    // Kerbs and the dashed centre line, each dash longer as it comes nearer.
    painter.setPen(QPen(QColor(230, 230, 230), 2));
    painter.drawLine(road[0], road[3]);
    painter.drawLine(road[1], road[2]);
    const QPointF bottomCentre(245, kSplashHeight);
    for (double t = 0.04; t < 1.0; t *= 1.6) {
        const QPointF from = vanishing + (bottomCentre - vanishing) * t;
        const QPointF to = vanishing + (bottomCentre - vanishing) * (t * 1.3);
        painter.setPen(QPen(QColor(250, 210, 60), 1 + 5 * t));
        painter.drawLine(from, to);
    }
}

void PaintTitle(QPainter& painter) {
    QFont font = painter.font();
    font.setPixelSize(44);
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);
    const QRect area(0, 26, kSplashWidth, 60);
    painter.setPen(QColor(0, 0, 0, 150));
    painter.drawText(area.translated(3, 3), Qt::AlignHCenter, QStringLiteral("ZR9 Manager"));
    painter.setPen(QColor(255, 244, 220));
    painter.drawText(area, Qt::AlignHCenter, QStringLiteral("ZR9 Manager"));
}

}  // namespace

QPixmap SplashPicture() {
    QPixmap picture(kSplashWidth, kSplashHeight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintSky(painter);
    PaintRoad(painter);
    PaintTitle(painter);
    return picture;
}

QImage ProgramIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(190, 30, 40));
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    // The pole, and a flag of 4 by 3 squares that waves a little.
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(QRectF(6, 5, 2, 23));
    constexpr double kSquare = 4.5;
    for (int column = 0; column < 4; ++column) {
        const double wave = (column % 2 == 0) ? 0.0 : 1.0;
        for (int row = 0; row < 3; ++row) {
            painter.setBrush((column + row) % 2 == 0 ? QColor(250, 250, 250) : QColor(20, 20, 20));
            painter.drawRect(
                QRectF(8 + column * kSquare, 6 + wave + row * kSquare, kSquare, kSquare));
        }
    }
    return icon;
}

}  // namespace zr9::gui
