// The main window on a screen smaller than the window's least size, as a magnified desktop
// makes it: run with QT_SCALE_FACTOR=2 on the offscreen platform's 800x600 screen, 400x300
// to the windows.
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "tests/qt/GuiSupport.h"

namespace zr9::test {

class SmallScreenTest : public QObject {
    Q_OBJECT

  private slots:
    void theWindowOpensWithinTheScreensFreeArea();
};

void SmallScreenTest::theWindowOpensWithinTheScreensFreeArea() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const QRect room = w.screen()->availableGeometry();
    QVERIFY2(room.width() < 712 && room.height() < 501, "the screen is not small enough");

    QVERIFY(room.contains(w.frameGeometry()));
    QVERIFY(w.minimumWidth() <= room.width() && w.minimumHeight() <= room.height());
    // The controls keep their size and scroll: the buttons at the bottom can be reached.
    auto* scroller = w.findChild<QScrollArea*>();
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    scroller->ensureWidgetVisible(w.SaveAllChanges);
    const QRect shown(scroller->viewport()->mapToGlobal(QPoint()), scroller->viewport()->size());
    const QRect button(w.SaveAllChanges->mapToGlobal(QPoint()), w.SaveAllChanges->size());
    QVERIFY(shown.contains(button));
}

}  // namespace zr9::test

ZR9_GUI_TEST_MAIN(zr9::test::SmallScreenTest)

#include "SmallScreenTest.moc"
