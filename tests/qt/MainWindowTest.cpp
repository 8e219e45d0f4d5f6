// The main window after a start-up on a generated game folder: its lists, check marks, info
// panes, "Select all" and its size.
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTreeWidget>
#include <tuple>

#include "app/Startup.h"
#include "ds/BlockFile.h"
#include "ds/DatabaseLayout.h"
#include "ds/TextRef.h"
#include "gui/qt/Text.h"
#include "state/ListLines.h"
#include "state/SortedListOrder.h"
#include "tests/qt/GuiSupport.h"
#include "view/PlainView.h"

namespace zr9::test {

namespace {

std::string LineOf(QListWidget* list, int row) {
    return list->item(row)->data(Qt::UserRole).toByteArray().toStdString();
}

QString InfoValue(gui::InfoBox* box, const char* row) {
    return box->Value(QLatin1String(row))->text();
}

void ShowPage(gui::TForm1& window, int page) {
    QTabBar* tabs = window.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theStartupFillsEveryList();
    void everyListHoldsTheLinesTheCommandLineListsInItsOrder();
    void checkMarksFollowClicksAndSpace();
    void stockSceneriesCannotBeToggled();
    void selectAllActsOnTheShownPageOnly();
    void sceneryAndTrackPicksFillTheirInfoBoxes();
    void missionAndCarPicksFillTheirInfoBoxes();
    void theCarListDropsDown28LinesWithAScrollBar_data();
    void theCarListDropsDown28LinesWithAScrollBar();
    void aValueOutsideAFixedTableIsReportedAndTheWindowStaysUsable();
    void theWindowKeepsItsLeastSizeAndWiderListsGetColumns();
};

void MainWindowTest::theStartupFillsEveryList() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const TState& state = session.State();

    QVERIFY(session.Desktop.Messages.empty());
    QCOMPARE(w.windowTitle(), QStringLiteral("ZR9 Manager         Version 0.3i (20 Dec 2008)"));
    QCOMPARE(w.size(), QSize(712, 501));
    QCOMPARE(w.PageControl1->currentIndex(), 1);
    QCOMPARE(w.PageControl1->tabText(1), QStringLiteral("Sce&neries"));
    QVERIFY(w.GB143->isVisible());

    QCOMPARE(w.CLBProfiles->count(), state.ProfileCount);
    QCOMPARE(w.CLBProfiles->item(0)->text(), gui::ToScreen(state.Profiles[1].Name));
    QCOMPARE(w.CLBSceneries->count(), 6 + state.SceneryCount);
    QCOMPARE(w.Label127->text(),
             QStringLiteral("Avai&lable sceneries: %1").arg(6 + state.SceneryCount));
    // The hidden numbers stay with the line but are not shown.
    const QListWidgetItem* addon = w.CLBSceneries->item(6);
    QCOMPARE(addon->text(), gui::ToScreen(" " + state.Sceneries[1].Name));
    QCOMPARE(LineOf(w.CLBSceneries, 6), " " + state.Sceneries[1].Name + ItemPad + "1");
    QCOMPARE(addon->checkState(), Qt::Unchecked);
    QCOMPARE(w.CLBMissions->count(), state.MissionCount);
    QCOMPARE(w.CLBMissions->item(0)->text(),
             gui::ToScreen(state.Missions[1].FileName + " " + state.Missions[1].Name));
    QVERIFY(w.TWMissions->topLevelItemCount() > 0);

    const int cars = session.Content.Database.StockCarCount + state.CarCount;
    QCOMPARE(w.CBCars->count(), cars);
    QCOMPARE(w.CBCars->maxVisibleItems(), 28);
    for (int i = 1; i < w.CBCars->count(); ++i) {
        QVERIFY(!SortsBefore(w.CBCars->itemData(i).toByteArray().toStdString(),
                             w.CBCars->itemData(i - 1).toByteArray().toStdString()));
    }
    QCOMPARE(w.CBCars->currentIndex(), 0);
    QVERIFY(w.ListCars2->count() > cars);  // with an empty line before each group
    QVERIFY(w.Label141->text().startsWith(QStringLiteral("A&vailable cars: ")));

    // Nothing is picked yet: every info value reads "nil", the comments their placeholder.
    for (gui::InfoBox* box : {w.SceneryInfo, w.TrackInfo, w.CarInfo, w.MissionInfo}) {
        for (const QLabel* value :
             box->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (value->objectName() == QStringLiteral("Comment")) {
                QCOMPARE(value->text(), QString(29, QLatin1Char('x')));
            } else if (!value->objectName().isEmpty()) {
                QCOMPARE(value->text(), QStringLiteral("nil"));
            }
        }
    }
    QCOMPARE(w.CLBSceneries->selectedItems().size(), 0);
    QCOMPARE(w.SaveAndRunZR9->text(), QStringLiteral("Save && &Run ZR9"));
}

// A line as the command line lists it: its whole text, what the screen shows of it, its mark.
using TListedLine = std::tuple<std::string, QString, Qt::CheckState>;

std::vector<TListedLine> Listed(const std::vector<TPlainLine>& lines) {
    std::vector<TListedLine> listed;
    for (const TPlainLine& line : lines) {
        listed.emplace_back(line.Text, gui::ToScreen(VisiblePart(line.Text)),
                            line.Grayed    ? Qt::PartiallyChecked
                            : line.Checked ? Qt::Checked
                                           : Qt::Unchecked);
    }
    return listed;
}

std::vector<TListedLine> Listed(QListWidget* list) {
    std::vector<TListedLine> listed;
    for (int row = 0; row < list->count(); ++row) {
        listed.emplace_back(LineOf(list, row), list->item(row)->text(),
                            list->item(row)->checkState());
    }
    return listed;
}

std::vector<TListedLine> Listed(QComboBox* list) {
    std::vector<TListedLine> listed;
    for (int row = 0; row < list->count(); ++row) {
        listed.emplace_back(list->itemData(row).toByteArray().toStdString(), list->itemText(row),
                            Qt::Unchecked);
    }
    return listed;
}

// The windows fill their lists as the command line does: the same lines in the same order,
// the same marks, the same hidden numbers.
void MainWindowTest::everyListHoldsTheLinesTheCommandLineListsInItsOrder() {
    gamegen::TGameFolderOptions options = gamegen::DemoPreset();
    options.CarCount = 200;
    options.SceneryCount = 12;
    options.MissionCount = 12;
    TGuiSession session(options);
    QVERIFY(session.Start());
    TState state;
    PlainView told;
    QVERIFY(RunStartup(state, told, session.Game.Path()));
    gui::TForm1& w = session.Window();

    QCOMPARE(Listed(w.CBCars), Listed(told.Lines(TListId::CBCars)));
    QCOMPARE(Listed(w.ListCars2), Listed(told.Lines(TListId::ListCars2)));
    QCOMPARE(Listed(w.CLBProfiles), Listed(told.Lines(TListId::CLBProfiles)));
    QCOMPARE(Listed(w.CLBSceneries), Listed(told.Lines(TListId::CLBSceneries)));
    QCOMPARE(Listed(w.CLBMissions), Listed(told.Lines(TListId::CLBMissions)));
}

void MainWindowTest::checkMarksFollowClicksAndSpace() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();

    ClickCheckBox(w.CLBSceneries, 7);
    QCOMPARE(w.CLBSceneries->item(7)->checkState(), Qt::Checked);
    QCOMPARE(session.State().Sceneries[2].Selected, kSelectedFlag);
    // The toggled line is the picked line: its details are shown.
    QCOMPARE(w.SceneryInfo->title(),
             gui::ToScreen("  " + session.State().Sceneries[2].Name + "  "));
    QTest::keyClick(w.CLBSceneries, Qt::Key_Space);
    QCOMPARE(session.State().Sceneries[2].Selected, 0);

    ShowPage(w, 2);
    ClickCheckBox(w.CLBMissions, 1);
    QCOMPARE(session.State().Missions[2].Selected, kSelectedFlag);
    QCOMPARE(session.State().Missions[1].Selected, 0);

    ClickCheckBox(w.CLBProfiles, 0);
    ClickCheckBox(w.CLBProfiles, 2);
    ClickCheckBox(w.CLBProfiles, 0);
    QCOMPARE(session.State().Profiles[1].Selected, 0);
    QCOMPARE(session.State().Profiles[2].Selected, 0);
    QCOMPARE(session.State().Profiles[3].Selected, kSelectedFlag);
}

void MainWindowTest::stockSceneriesCannotBeToggled() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();

    for (int line = 0; line < 6; ++line) {
        QCOMPARE(w.CLBSceneries->item(line)->checkState(), Qt::PartiallyChecked);
        ClickCheckBox(w.CLBSceneries, line);
        QTest::keyClick(w.CLBSceneries, Qt::Key_Space);
        QCOMPARE(w.CLBSceneries->item(line)->checkState(), Qt::PartiallyChecked);
    }
    // Grayed like its box, while an add-on's line is not.
    const QColor grayed = w.CLBSceneries->palette().color(QPalette::Disabled, QPalette::Text);
    QCOMPARE(w.CLBSceneries->item(0)->foreground().color(), grayed);
    QVERIFY(w.CLBSceneries->item(6)->foreground().color() != grayed);
    // Still picked for its details.
    QCOMPARE(w.CLBSceneries->currentRow(), 5);
    QCOMPARE(InfoValue(w.SceneryInfo, "Author"), QStringLiteral("Halvorn"));
    for (int i = 1; i <= session.State().SceneryCount; ++i) {
        QCOMPARE(session.State().Sceneries[i].Selected, 0);
    }
}

void MainWindowTest::selectAllActsOnTheShownPageOnly() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const TState& state = session.State();
    const auto marks = [](QListWidget* list, int from) {
        QList<Qt::CheckState> states;
        for (int i = from; i < list->count(); ++i) {
            states.push_back(list->item(i)->checkState());
        }
        return states;
    };
    const auto all = [](int count, Qt::CheckState state) {
        return QList<Qt::CheckState>(count, state);
    };

    ShowPage(w, 0);
    QTest::mouseClick(w.ScAll, Qt::LeftButton);
    QCOMPARE(marks(w.CLBSceneries, 6), all(state.SceneryCount, Qt::Unchecked));
    QCOMPARE(marks(w.CLBMissions, 0), all(state.MissionCount, Qt::Unchecked));

    ShowPage(w, 1);
    QTest::mouseClick(w.ScAll, Qt::LeftButton);
    QCOMPARE(marks(w.CLBSceneries, 0).mid(0, 6), all(6, Qt::PartiallyChecked));
    QCOMPARE(marks(w.CLBSceneries, 6), all(state.SceneryCount, Qt::Checked));
    QCOMPARE(marks(w.CLBMissions, 0), all(state.MissionCount, Qt::Unchecked));
    QCOMPARE(state.Sceneries[state.SceneryCount].Selected, kSelectedFlag);
    QCOMPARE(marks(w.CLBProfiles, 0), all(state.ProfileCount, Qt::Unchecked));

    ShowPage(w, 2);
    QTest::mouseClick(w.ScAll, Qt::LeftButton);
    QCOMPARE(marks(w.CLBMissions, 0), all(state.MissionCount, Qt::Checked));
    QCOMPARE(state.Missions[1].Selected, kSelectedFlag);
    QTest::mouseClick(w.ScNone, Qt::LeftButton);
    QCOMPARE(marks(w.CLBMissions, 0), all(state.MissionCount, Qt::Unchecked));
    QCOMPARE(marks(w.CLBSceneries, 6), all(state.SceneryCount, Qt::Checked));
    QCOMPARE(state.Missions[1].Selected, 0);
}

void MainWindowTest::sceneryAndTrackPicksFillTheirInfoBoxes() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const TState& state = session.State();

    ClickLine(w.CLBSceneries, 0);
    QCOMPARE(InfoValue(w.SceneryInfo, "Author"), QStringLiteral("Halvorn"));
    QCOMPARE(InfoValue(w.SceneryInfo, "Comment"), QStringLiteral("Stock ZR9 scenery"));
    QCOMPARE(w.SceneryInfo->title(), QStringLiteral("  Coral Bay  "));
    QVERIFY(w.LBTracks->count() > 1);
    QCOMPARE(w.LBTracks->currentRow(), 0);
    QVERIFY(w.LBTracks->item(0)->text().startsWith(QStringLiteral("1. Coral Bay")));
    QVERIFY(InfoValue(w.TrackInfo, "Length").endsWith(QStringLiteral(" m")));

    ClickLine(w.LBTracks, 1);
    const std::int64_t row = StockTrackRows(state, 1)[1];
    QCOMPARE(
        InfoValue(w.TrackInfo, "Track ID"),
        QString::number(ValueAt(state.Database, kTrackTable, kTrackNumberColumn, row).IntValue));
    QCOMPARE(w.TrackInfo->title(),
             QStringLiteral("  ") + w.LBTracks->item(1)->text().mid(3) + QStringLiteral("  "));

    ClickLine(w.CLBSceneries, 6);
    const TScenery& scenery = state.Sceneries[1];
    QCOMPARE(w.SceneryInfo->title(), gui::ToScreen("  " + scenery.Name + "  "));
    QCOMPARE(InfoValue(w.SceneryInfo, "Engine Name"), gui::ToScreen(scenery.EngineName));
    QCOMPARE(InfoValue(w.SceneryInfo, "Comment"), gui::ToScreen(scenery.Comment));
    QCOMPARE(w.LBTracks->count(), scenery.TrackCount);
    QCOMPARE(w.TrackInfo->title(), gui::ToScreen("  " + scenery.Tracks[1].Name + "  "));
    QVERIFY(InfoValue(w.TrackInfo, "Menu Image").startsWith(gui::ToScreen(scenery.Folder)));
    // The comment wraps inside its narrow column.
    QCOMPARE(w.SceneryInfo->findChild<QScrollArea*>()->width(), 145);
}

void MainWindowTest::missionAndCarPicksFillTheirInfoBoxes() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const TState& state = session.State();

    ShowPage(w, 2);
    ClickLine(w.CLBMissions, 1);
    QCOMPARE(InfoValue(w.MissionInfo, "Name"), gui::ToScreen(state.Missions[2].Name));
    QCOMPARE(InfoValue(w.MissionInfo, "Races"), QString::number(state.Missions[2].RaceCount));

    // A stock mission's node opens when it is picked.
    QTreeWidgetItem* parent = nullptr;
    for (int i = 0; i < w.TWMissions->topLevelItemCount() && parent == nullptr; ++i) {
        if (w.TWMissions->topLevelItem(i)->childCount() > 0) {
            parent = w.TWMissions->topLevelItem(i);
        }
    }
    QVERIFY(parent != nullptr);
    QVERIFY(!parent->isExpanded());
    const QRect node = w.TWMissions->visualItemRect(parent);
    QTest::mouseClick(w.TWMissions->viewport(), Qt::LeftButton, {}, node.center());
    QVERIFY(parent->isExpanded());

    ShowPage(w, 0);
    // The last line of the sorted car list: pick it in the list that drops down.
    const int last = w.CBCars->count() - 1;
    w.CBCars->showPopup();
    QAbstractItemView* popup = w.CBCars->view();
    QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
    popup->scrollTo(popup->model()->index(last, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(popup->model()->index(last, 0)).center());
    QCOMPARE(w.CBCars->currentIndex(), last);
    const std::string picked = w.CBCars->itemData(last).toByteArray().toStdString();
    QVERIFY(InfoValue(w.CarInfo, "Score") != QStringLiteral("nil"));
    QVERIFY(w.CarInfo->title().contains(gui::ToScreen(VisiblePart(picked).substr(1))));
    const std::string menuLine = LineOf(w.ListCars2, w.ListCars2->currentRow());
    QCOMPARE(menuLine.substr(0, menuLine.rfind(' ')), picked);
    QVERIFY(w.ListCars2->currentItem()->isSelected());

    // The keyboard picks too.
    w.CBCars->setFocus();
    QTest::keyClick(w.CBCars, Qt::Key_Home);
    QCOMPARE(w.CBCars->currentIndex(), 0);
    const std::string first = w.CBCars->itemData(0).toByteArray().toStdString();
    const std::string firstMenuLine = LineOf(w.ListCars2, w.ListCars2->currentRow());
    QCOMPARE(firstMenuLine.substr(0, firstMenuLine.rfind(' ')), first);
}

void MainWindowTest::theCarListDropsDown28LinesWithAScrollBar_data() {
    QTest::addColumn<QString>("style");
    for (const QString& style : QStyleFactory::keys()) {
        QTest::newRow(qPrintable(style)) << style;
    }
}

void MainWindowTest::theCarListDropsDown28LinesWithAScrollBar() {
    QFETCH(QString, style);
    const QString before = QApplication::style()->name();
    QApplication::setStyle(style);
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    ShowPage(w, 0);
    QVERIFY(w.CBCars->count() > 28);

    w.CBCars->showPopup();
    QAbstractItemView* popup = w.CBCars->view();
    QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
    const int rowHeight = popup->visualRect(popup->model()->index(0, 0)).height();
    QCOMPARE(popup->viewport()->height() / rowHeight, 28);
    QVERIFY(popup->verticalScrollBar()->isVisible());
    w.CBCars->hidePopup();
    QApplication::setStyle(before);
}

void MainWindowTest::aValueOutsideAFixedTableIsReportedAndTheWindowStaysUsable() {
    TGuiSession session;
    // The first track of stock scenery 2 gets a track type no table names.
    const std::filesystem::path database = session.Game / "FrontEnd" / "zr9.ds";
    TDsDatabase db;
    LoadDatabase(db, database);
    std::int64_t row = 1;
    while (ValueAt(db, kTrackTable, kTrackSceneryColumn, row).IntValue != 2) {
        ++row;
    }
    SetValueAt(db, kTrackTable, kTrackTypeColumn, row, {kKindInteger, 5, 0.0f, ""});
    WriteBytes(database, WriteBlockFile(db, "zr9.ds"));
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();

    ClickLine(w.CLBSceneries, 1);
    QCOMPARE(session.Desktop.Messages.size(), std::size_t{1});
    QVERIFY(session.Desktop.Messages[0].Text.contains(QStringLiteral("Range check error")));
    QCOMPARE(session.Desktop.Messages[0].Owner, &w);
    QCOMPARE(InfoValue(w.TrackInfo, "Type"), QStringLiteral("nil"));
    QVERIFY(InfoValue(w.TrackInfo, "Menu Image") != QStringLiteral("nil"));

    ClickLine(w.CLBSceneries, 6);
    QCOMPARE(session.Desktop.Messages.size(), std::size_t{1});
    QCOMPARE(w.SceneryInfo->title(),
             gui::ToScreen("  " + session.State().Sceneries[1].Name + "  "));
}

void MainWindowTest::theWindowKeepsItsLeastSizeAndWiderListsGetColumns() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    QCOMPARE(w.SceneryColumns(), 0);
    QVERIFY(w.CLBSceneries->width() < 300);

    w.resize(600, 400);
    QCOMPARE(w.size(), QSize(712, 501));
    for (const int width : {900, 1000, 1200, 712}) {
        w.resize(width, 600);
        QTRY_COMPARE(w.size(), QSize(width, 600));
        const int listWidth = w.CLBSceneries->width();
        const int expected = listWidth / 150 == 1 ? 0 : listWidth / 150;
        QCOMPARE(w.SceneryColumns(), expected);
        QCOMPARE(w.CLBSceneries->isWrapping(), expected >= 2);
    }
    w.resize(1000, 600);
    QVERIFY(w.SceneryColumns() >= 2);
}

}  // namespace zr9::test

ZR9_GUI_TEST_MAIN(zr9::test::MainWindowTest)

#include "MainWindowTest.moc"
