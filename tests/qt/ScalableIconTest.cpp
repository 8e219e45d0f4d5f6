// The scalable icon of the icon theme is the program's drawing: rendered by the desktop's SVG
// renderer at the theme's sizes, it shows what ProgramIcon draws, up to the smoothing of
// edges.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "gui/qt/Pictures.h"

namespace zr9::test {

class ScalableIconTest : public QObject {
    Q_OBJECT

  private slots:
    void theSvgShowsTheDrawingAtEverySize_data();
    void theSvgShowsTheDrawingAtEverySize();
};

void ScalableIconTest::theSvgShowsTheDrawingAtEverySize_data() {
    QTest::addColumn<int>("size");
    // Not 16: there the renderers smooth the squares' half pixels each its own way.
    for (const int size : {32, 64, 256}) {
        QTest::addRow("%d", size) << size;
    }
}

void ScalableIconTest::theSvgShowsTheDrawingAtEverySize() {
    QFETCH(int, size);
    const QTemporaryDir folder;
    const QString rendered = folder.filePath(QStringLiteral("icon.png"));
    QProcess renderer;
    renderer.start(
        QStringLiteral("rsvg-convert"),
        {QStringLiteral("-w"), QString::number(size), QStringLiteral("-h"), QString::number(size),
         QStringLiteral("-o"), rendered, QStringLiteral(ZR9_SVG_ICON)});
    QVERIFY(renderer.waitForFinished());
    QCOMPARE(renderer.exitCode(), 0);

    const QImage svg = QImage(rendered).convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = gui::ProgramIcon(size).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(svg.size(), drawn.size());
    // Pixels on an edge may be smoothed apart; a square or a colour out of place is not.
    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QColor a = svg.pixelColor(x, y);
            const QColor b = drawn.pixelColor(x, y);
            const int apart =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
            differing += apart > 48 ? 1 : 0;
        }
    }
    QVERIFY2(differing <= size * size / 100,
             qPrintable(QStringLiteral("%1 pixels of %2 differ").arg(differing).arg(size * size)));
}

}  // namespace zr9::test

QTEST_APPLESS_MAIN(zr9::test::ScalableIconTest)
#include "ScalableIconTest.moc"
