// The splash during a start-up: what of the scans' phases and items reaches the screen. A scan
// passes many items a frame, so not every item is painted, but every phase is, each scan's
// item line as it appears, and whatever is painted is the latest item.
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>

#include "app/Startup.h"
#include "gui/qt/Text.h"
#include "tests/qt/GuiSupport.h"
#include "view/PlainView.h"

namespace zr9::test {

namespace {

namespace fs = std::filesystem;

// The splash's phase and item lines as each was painted, in order.
class PaintedSplashLines : public QObject {
  public:
    PaintedSplashLines() { qApp->installEventFilter(this); }
    ~PaintedSplashLines() override { qApp->removeEventFilter(this); }

    QStringList Phases;
    QStringList Items;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* line = qobject_cast<QLabel*>(watched);
        if (event->type() == QEvent::Paint && line != nullptr &&
            line->window()->objectName() == QStringLiteral("Form2")) {
            if (line->objectName() == QStringLiteral("Label2")) {
                Phases.push_back(line->text());
            } else if (line->objectName() == QStringLiteral("Label3")) {
                Items.push_back(line->text());
            }
        }
        return false;
    }
};

// What the start-up tells the splash, as the command line's start-up records it.
PlainView PlainStartup(const fs::path& folder) {
    TState state;
    PlainView view;
    static_cast<void>(RunStartup(state, view, folder));
    return view;
}

QStringList OnScreen(const std::vector<std::string>& lines) {
    QStringList shown;
    for (const std::string& line : lines) {
        shown.push_back(gui::ToScreen(line));
    }
    return shown;
}

// `lines` without a line that repeats the one before: a line painted again is no news.
QStringList Changes(QStringList lines) {
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

// Whether `part` is `whole` with lines left out.
bool IsPartOf(const QStringList& part, const QStringList& whole) {
    auto next = whole.begin();
    for (const QString& line : part) {
        next = std::find(next, whole.end(), line);
        if (next == whole.end()) {
            return false;
        }
        ++next;
    }
    return true;
}

// A folder whose scans pass more items than a frame shows.
gamegen::TGameFolderOptions ManyItems(std::int32_t missions = 20) {
    gamegen::TGameFolderOptions options = gamegen::DemoPreset();
    options.ProfileCount = 12;
    options.CarCount = 60;
    options.SceneryCount = 20;
    options.MissionCount = missions;
    return options;
}

}  // namespace

class SplashTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPhaseAndTheStartOfEveryScanReachTheScreen_data();
    void everyPhaseAndTheStartOfEveryScanReachTheScreen();
    void aMessageDuringAScanShowsOverTheItemItIsAbout();
};

void SplashTest::everyPhaseAndTheStartOfEveryScanReachTheScreen_data() {
    QTest::addColumn<int>("missions");
    QTest::addColumn<int>("scansWithItems");
    QTest::newRow("every scan with items") << 20 << 4;
    // The mission phase passes no item: nothing but the phase shows it.
    QTest::newRow("no missions") << 0 << 3;
}

void SplashTest::everyPhaseAndTheStartOfEveryScanReachTheScreen() {
    QFETCH(int, missions);
    QFETCH(int, scansWithItems);
    TGuiSession session(ManyItems(missions));
    const PlainView told = PlainStartup(session.Game.Path());
    const PaintedSplashLines painted;
    QVERIFY(session.Start());

    // The phase line opens reading "Scanning:".
    QCOMPARE(Changes(painted.Phases),
             QStringList{QStringLiteral("Scanning:")} + OnScreen(told.ScanPhasesShown));
    const QStringList scanned = OnScreen(told.ScanItemsShown);
    const QStringList items = Changes(painted.Items);
    QVERIFY(IsPartOf(items, scanned));
    const QStringList firsts = scanned.filter(QRegularExpression(QStringLiteral("^1/")));
    QCOMPARE(firsts.size(), scansWithItems);
    for (const QString& first : firsts) {
        QVERIFY2(items.contains(first), qPrintable(first));
    }
}

void SplashTest::aMessageDuringAScanShowsOverTheItemItIsAbout() {
    TGuiSession session(ManyItems());
    // The last car's file cut short: the car scan reports it while that car is the latest item.
    const std::string lastCarPrefix = "60/60 (";
    const PlainView told = PlainStartup(session.Game.Path());
    const auto lastCar = std::find_if(
        told.ScanItemsShown.begin(), told.ScanItemsShown.end(),
        [&lastCarPrefix](const std::string& item) { return item.starts_with(lastCarPrefix); });
    QVERIFY(lastCar != told.ScanItemsShown.end());
    const std::string folder =
        lastCar->substr(lastCarPrefix.size(), lastCar->size() - lastCarPrefix.size() - 1);
    const fs::path file =
        session.Game / "AddOns" / "autos" / gamegen::DiskName(folder) / "EditCar.car";
    const std::string bytes = ReadBytes(file);
    WriteBytes(file, bytes.substr(0, bytes.size() / 2));

    const PaintedSplashLines painted;
    QStringList itemShownWithBox;
    session.Services.ShowMessageBox = [&painted, &itemShownWithBox](QWidget*, const QString&,
                                                                    const QString&) {
        // The box's own event loop paints what changed behind it.
        QApplication::processEvents();
        itemShownWithBox.push_back(painted.Items.isEmpty() ? QString() : painted.Items.back());
    };
    QVERIFY(!session.Start());  // a damaged car file ends the tool after the start-up
    QCOMPARE(itemShownWithBox, QStringList{gui::ToScreen(*lastCar)});
}

}  // namespace zr9::test

ZR9_GUI_TEST_MAIN(zr9::test::SplashTest)
#include "SplashTest.moc"
