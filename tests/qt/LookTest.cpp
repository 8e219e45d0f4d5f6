// The Qt program on the player's desktop: its style, palette and font size, the tips of its
// buttons, the legend of the car lists.
#include <QComboBox>
#include <QPalette>
#include <QScrollArea>

#include "desktop/WindowTexts.h"
#include "gui/qt/FolderOfferDialog.h"
#include "gui/qt/LayoutScale.h"
#include "gui/qt/Text.h"
#include "tests/qt/GuiSupport.h"

namespace zr9::test {

namespace {

// What the windows measure where the layout gives them a size of their own.
struct TMeasures {
    QSize MainWindow;  // the least the main window's controls take
    int Column = 0;
    int CommandButton = 0;
    QSize AboutBox;
};

TMeasures Measure(TGuiSession& session) {
    gui::TForm1& window = session.Window();
    return {window.findChild<QScrollArea*>()->widget()->minimumSize(),
            window.CLBProfiles->parentWidget()->minimumWidth(),
            window.SaveAllChanges->minimumHeight(), session.Program->AboutBox().minimumSize()};
}

// While one lives, the application's font is the windows' font for a desktop font of that
// many points.
class TDesktopFont {
  public:
    explicit TDesktopFont(double points) : saved_(QApplication::font()) {
        QFont desktop = saved_;
        desktop.setPointSizeF(points);
        QApplication::setFont(gui::WindowFont(desktop));
    }
    TDesktopFont(const TDesktopFont&) = delete;
    TDesktopFont& operator=(const TDesktopFont&) = delete;
    ~TDesktopFont() { QApplication::setFont(saved_); }

  private:
    QFont saved_;
};

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

  private slots:
    void everyButtonShowsTheTipOfItsCommand();
    void theAddonCarMarkerIsExplained();
    void theWindowFontIsTheLayoutsAtTheUsualDesktopFontAndGrowsWithALargerOne();
    void theWindowsGrowInProportionWithTheDesktopFont();
    void theWindowsTakeTheDesktopsPaletteDarkOrLight();
};

void LookTest::everyButtonShowsTheTipOfItsCommand() {
    TGuiSession session;
    QVERIFY(session.Start());
    for (const TCommand& command : StandardCommands()) {
        QVERIFY2(!command.Tip.empty(), command.Name.c_str());
        // A context menu's item, or a button.
        QObject* control =
            command.Place == TCommandPlace::ContextMenu
                ? static_cast<QObject*>(
                      session.Window().findChild<QAction*>(gui::ToScreen(command.Name)))
                : session.Window().findChild<QPushButton*>(gui::ToScreen(command.Name));
        QVERIFY2(control != nullptr, command.Name.c_str());
        QCOMPARE(control->property("toolTip").toString(), gui::ToScreen(command.Tip));
    }
    // Whatever else the windows hold, no button goes without a tip.
    const gui::TFolderOfferDialog offer(
        TFolderOffer{kGameFoldersFoundPrompt, {"/games/ZR9"}, 0, ""},
        [](const QString&) { return QString(); });
    QList<QPushButton*> buttons = session.Window().findChildren<QPushButton*>();
    buttons += offer.findChildren<QPushButton*>();
    for (const QPushButton* button : buttons) {
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->text()));
    }
}

void LookTest::theAddonCarMarkerIsExplained() {
    TGuiSession session;
    QVERIFY(session.Start());
    const auto* legend = session.Window().findChild<QLabel*>(QStringLiteral("CarMarkerLegend"));
    QVERIFY(legend != nullptr);
    QCOMPARE(legend->text(), gui::ToScreen(kAddonCarMarkerLegend));
    // The legend names the marker the add-on cars' lines begin with.
    const QComboBox* cars = session.Window().CBCars;
    int addons = 0;
    for (int line = 0; line < cars->count(); ++line) {
        addons += cars->itemText(line).startsWith(legend->text().front()) ? 1 : 0;
    }
    QCOMPARE(addons, session.State().CarCount);
    QVERIFY(addons > 0);
}

void LookTest::theWindowFontIsTheLayoutsAtTheUsualDesktopFontAndGrowsWithALargerOne() {
    const struct {
        double Desktop;
        double Window;
    } cases[] = {{9, 8}, {7, 8}, {10.8, 9.6}, {13.5, 12}, {18, 16}};
    for (const auto& c : cases) {
        QFont desktop = QApplication::font();
        desktop.setPointSizeF(c.Desktop);
        QCOMPARE(gui::WindowFont(desktop).pointSizeF(), c.Window);
    }
    // A desktop font given in pixels counts by its points.
    QFont pixels = QApplication::font();
    pixels.setPixelSize(36);
    QVERIFY(gui::WindowFont(pixels).pointSizeF() > 8);
}

void LookTest::theWindowsGrowInProportionWithTheDesktopFont() {
    TMeasures usual;
    TMeasures large;
    {
        const TDesktopFont font(kUsualDesktopFontPoints);
        TGuiSession session;
        QVERIFY(session.Start());
        usual = Measure(session);
    }
    {
        const TDesktopFont font(kUsualDesktopFontPoints * 1.5);
        TGuiSession session;
        QVERIFY(session.Start());
        large = Measure(session);
    }
    // As laid out at the usual font, half as large again at a font half as large again.
    QVERIFY(usual.MainWindow.width() >= kMainClientWidth);
    QVERIFY(usual.MainWindow.height() >= kMainClientHeight);
    const auto inProportion = [](int at, int laid) { return qAbs(at - laid * 3 / 2) <= laid / 20; };
    QVERIFY2(inProportion(large.MainWindow.width(), usual.MainWindow.width()),
             qPrintable(QStringLiteral("%1 against %2")
                            .arg(large.MainWindow.width())
                            .arg(usual.MainWindow.width())));
    QVERIFY(inProportion(large.MainWindow.height(), usual.MainWindow.height()));
    // The column is as wide as laid out, or as its captions need where they need more: their
    // text grows with the font, the style's check boxes beside them do not.
    QVERIFY(large.Column >= kColumnWidth * 3 / 2 && large.Column > usual.Column);
    QVERIFY(inProportion(large.CommandButton, usual.CommandButton));
    QVERIFY(inProportion(large.AboutBox.width(), usual.AboutBox.width()));
    QVERIFY(inProportion(large.AboutBox.height(), usual.AboutBox.height()));
}

void LookTest::theWindowsTakeTheDesktopsPaletteDarkOrLight() {
    QVERIFY(qApp->styleSheet().isEmpty());
    const QPalette saved = QApplication::palette();
    for (const bool dark : {true, false}) {
        QPalette desktop = saved;
        desktop.setColor(QPalette::Window, dark ? QColor(32, 32, 36) : QColor(239, 239, 239));
        desktop.setColor(QPalette::WindowText, dark ? QColor(230, 230, 230) : QColor(0, 0, 0));
        desktop.setColor(QPalette::Base, dark ? QColor(24, 24, 28) : QColor(255, 255, 255));
        desktop.setColor(QPalette::Text, dark ? QColor(230, 230, 230) : QColor(0, 0, 0));
        desktop.setColor(QPalette::Link, QColor(120, 170, 255));
        QApplication::setPalette(desktop);
        TGuiSession session;
        QVERIFY(session.Start());
        for (const QWidget* control : session.Window().findChildren<QWidget*>()) {
            QCOMPARE(control->palette().color(QPalette::Window), desktop.color(QPalette::Window));
            QCOMPARE(control->palette().color(QPalette::Base), desktop.color(QPalette::Base));
        }
        // The link keeps its navy where navy stands out, and is the desktop's link colour on
        // a dark desktop.
        QCOMPARE(session.Program->AboutBox().About_Link->palette().color(QPalette::WindowText),
                 dark ? desktop.color(QPalette::Link) : QColor(0, 0, 128));
    }
    QApplication::setPalette(saved);
}

}  // namespace zr9::test

ZR9_GUI_TEST_MAIN(zr9::test::LookTest)

#include "LookTest.moc"
