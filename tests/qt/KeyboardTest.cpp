// The main window driven from the keyboard alone, and read as a screen reader reads it.
#include <QAccessible>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>
#include <map>
#include <set>

#include "desktop/KeyboardAccess.h"
#include "tests/qt/GuiSupport.h"
#include "tests/support/FolderSnapshot.h"

namespace zr9::test {

namespace {

// The control that has the focus, by the name the shell knows it by: the tab strip stands for
// the page control.
QString FocusName(const gui::TForm1& window) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return QStringLiteral("(none)");
    }
    if (focus == window.PageControl1->tabBar()) {
        return window.PageControl1->objectName();
    }
    return focus->objectName();
}

// The session's window shown and active, as a player finds it.
bool StartActive(TGuiSession& session) {
    if (!session.Start()) {
        return false;
    }
    session.Window().activateWindow();
    return QTest::qWaitForWindowActive(&session.Window());
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void theFirstControlHasTheFocusAtStartUp();
    void tabFollowsTheScreen();
    void pagesChangeWithCtrlTabAndCtrlPageKeysWhereverTheFocusIs();
    void everyAccessKeyReachesItsControl();
    void noTwoAccessKeysOfTheWindowClash();
    void ctrlSSavesWhatAClickSavesAndLeavesTheFocus();
    void f1ShowsTheAboutBoxAndEscapeGivesTheFocusBack();
    void aMessageBoxClosedByEscapeGivesTheFocusBack();
    void theAccessibilityTreeNamesEveryControlAndTellsTheCheckMarks();
};

void KeyboardTest::theFirstControlHasTheFocusAtStartUp() {
    TGuiSession session;
    QVERIFY(StartActive(session));
    QCOMPARE(FocusName(session.Window()), QStringLiteral("CLBProfiles"));
    // Space toggles the first profile's mark at once.
    session.Window().CLBProfiles->setCurrentRow(0);
    Press(Qt::Key_Space);
    QVERIFY(session.State().Profiles[1].Selected != 0);
}

void KeyboardTest::tabFollowsTheScreen() {
    TGuiSession session;
    QVERIFY(StartActive(session));
    gui::TForm1& w = session.Window();
    for (const TPage page : {TPage::Sceneries, TPage::Cars, TPage::Missions}) {
        w.PageControl1->setCurrentIndex(static_cast<int>(page));
        QStringList expected;
        for (const TKeyboardControl& control : MainWindowTabOrder(StandardCommands())) {
            if (control.Page == kOnTheWindow || control.Page == static_cast<int>(page)) {
                expected << QString::fromStdString(control.Name);
            }
        }
        w.CLBProfiles->setFocus();
        QStringList visited{FocusName(w)};
        for (qsizetype step = 1; step < expected.size(); ++step) {
            Press(Qt::Key_Tab);
            visited << FocusName(w);
        }
        QCOMPARE(visited, expected);
        // Round again to the first, and back.
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(w), expected.front());
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusName(w), expected.back());
    }
}

void KeyboardTest::pagesChangeWithCtrlTabAndCtrlPageKeysWhereverTheFocusIs() {
    TGuiSession session;
    QVERIFY(StartActive(session));
    gui::TForm1& w = session.Window();
    struct TCase {
        QWidget* Focus;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        TPage Shown;
    };
    // From "Sceneries", the page shown at start-up, and going round at either end.
    const std::vector<TCase> cases{
        {w.CLBProfiles, Qt::Key_Tab, Qt::ControlModifier, TPage::Missions},
        {w.SaveAllChanges, Qt::Key_Tab, Qt::ControlModifier, TPage::Cars},
        {w.R_WriteKM, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, TPage::Missions},
        {w.CLBMissions, Qt::Key_PageUp, Qt::ControlModifier, TPage::Sceneries},
        {w.LBTracks, Qt::Key_PageDown, Qt::ControlModifier, TPage::Missions},
        {w.PageControl1->tabBar(), Qt::Key_PageDown, Qt::ControlModifier, TPage::Cars},
        {w.CBCars, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, TPage::Missions},
    };
    for (const TCase& press : cases) {
        press.Focus->setFocus();
        Press(press.Key, press.Modifiers);
        QCOMPARE(w.PageControl1->currentIndex(), static_cast<int>(press.Shown));
    }
}

void KeyboardTest::everyAccessKeyReachesItsControl() {
    TGuiSession session;
    QVERIFY(StartActive(session));
    gui::TForm1& w = session.Window();
    for (const TKeyboardControl& control : MainWindowTabOrder(StandardCommands())) {
        if (control.AccessKey == 0) {
            continue;
        }
        if (control.Page != kOnTheWindow) {
            w.PageControl1->setCurrentIndex(control.Page);
        }
        auto* target = w.findChild<QWidget*>(QString::fromStdString(control.Name));
        QVERIFY(target != nullptr);
        w.CLBProfiles->setFocus();
        Press(control.AccessKey, Qt::AltModifier);
        if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            // Pressed by the key, as by the mouse; the click follows when it comes up.
            QVERIFY2(button->isDown(), control.Name.c_str());
        } else {
            QVERIFY2(target->hasFocus(), control.Name.c_str());
        }
    }
    for (std::size_t page = 0; page < kPageAccessKeys.size(); ++page) {
        Press(kPageAccessKeys[page], Qt::AltModifier);
        QCOMPARE(w.PageControl1->currentIndex(), static_cast<int>(page));
    }
}

void KeyboardTest::noTwoAccessKeysOfTheWindowClash() {
    TGuiSession session;
    QVERIFY(StartActive(session));
    gui::TForm1& w = session.Window();
    // Every caption the window shows, with its mark.
    QStringList captions;
    // Of the main window alone: the windows it owns (the backups window) have keys of their own.
    for (const QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
        if (button->window() == &w) {
            captions << button->text();
        }
    }
    for (const QLabel* label : w.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr && label->window() == &w) {
            captions << label->text();
        }
    }
    for (int page = 0; page < w.PageControl1->count(); ++page) {
        captions << w.PageControl1->tabText(page);
    }
    std::map<QKeySequence, QString> keys;
    for (const QString& caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (key.isEmpty()) {
            continue;
        }
        const auto [clash, added] = keys.emplace(key, caption);
        QVERIFY2(added, qPrintable(caption + " has the key of " + clash->second));
    }
    // Every button, option box, page and list caption has one.
    QCOMPARE(keys.size(),
             MainWindowTabOrder(StandardCommands()).size() - 1 + kPageAccessKeys.size());
}

void KeyboardTest::ctrlSSavesWhatAClickSavesAndLeavesTheFocus() {
    TFolderSnapshot saved[2];
    for (const bool byKey : {false, true}) {
        TGuiSession session;
        QVERIFY(StartActive(session));
        gui::TForm1& w = session.Window();
        ClickCheckBox(w.CLBProfiles, 1);
        ClickCheckBox(w.CLBSceneries, 6);
        w.LBTracks->setFocus();
        if (byKey) {
            Press(Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(FocusName(w), QStringLiteral("LBTracks"));
        } else {
            QTest::mouseClick(w.SaveAllChanges, Qt::LeftButton);
        }
        QVERIFY(session.Desktop.Messages.empty());
        QCOMPARE(w.SaveStatusLine->text().startsWith(QStringLiteral("Saved")), true);
        saved[byKey ? 1 : 0] = SnapshotOf(session.Game.Path());
    }
    QVERIFY(saved[0] == saved[1]);
}

void KeyboardTest::f1ShowsTheAboutBoxAndEscapeGivesTheFocusBack() {
    TGuiSession session;
    QVERIFY(StartActive(session));
    gui::TForm1& w = session.Window();
    gui::TAboutForm& about = session.Program->AboutBox();
    for (QWidget* opener : std::initializer_list<QWidget*>{w.LBTracks, w.R_SceneryBG}) {
        opener->setFocus();
        Press(Qt::Key_F1);
        QVERIFY(about.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!about.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), opener);
    }
    // Opened by its button, the box gives the focus back to the button.
    QTest::mouseClick(w.About, Qt::LeftButton);
    w.About->setFocus();
    about.close();
    QCOMPARE(QApplication::focusWidget(), w.About);
}

void KeyboardTest::aMessageBoxClosedByEscapeGivesTheFocusBack() {
    gamegen::TGameFolderOptions options = gamegen::DemoPreset();
    options.Broken = gamegen::TBrokenKind::DatabaseUnknownTag;  // a save fails
    TGuiSession session(options);
    QStringList captions;
    // The system's box, closed by Escape once it shows.
    session.Program.reset();
    session.Services.ShowMessageBox = [&captions](QWidget* owner, const QString& text,
                                                  const QString& caption) {
        captions << caption;
        QTimer::singleShot(0, [] {
            QVERIFY(QApplication::activeModalWidget() != nullptr);
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        });
        gui::SystemDesktop().ShowMessageBox(owner, text, caption);
    };
    QVERIFY(StartActive(session));
    captions.clear();  // the start-up's warning about the database
    gui::TForm1& w = session.Window();
    w.CLBSceneries->setFocus();
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(captions, QStringList{QStringLiteral("ZR9 Manager")});
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(FocusName(w), QStringLiteral("CLBSceneries"));
}

void KeyboardTest::theAccessibilityTreeNamesEveryControlAndTellsTheCheckMarks() {
    TGuiSession session;
    QVERIFY(StartActive(session));
    gui::TForm1& w = session.Window();
    ClickCheckBox(w.CLBProfiles, 0);
    const std::set<QAccessible::Role> controls{
        QAccessible::PushButton, QAccessible::CheckBox, QAccessible::List,
        QAccessible::ComboBox,   QAccessible::PageTab,  QAccessible::PageTabList,
        QAccessible::Tree,       QAccessible::ListItem, QAccessible::TreeItem};
    std::map<QString, QAccessible::State> lines;  // the lines of the check lists by name
    std::set<QAccessible::Role> seen;
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&w)};
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        QVERIFY(node != nullptr);
        // The lines are named by their texts; the empty lines between the car groups are none.
        const bool line =
            node->role() == QAccessible::ListItem || node->role() == QAccessible::TreeItem;
        if (controls.count(node->role()) != 0 && !node->state().invisible && !line) {
            seen.insert(node->role());
            QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("role %1 in %2")
                                    .arg(node->role())
                                    .arg(node->parent()->text(QAccessible::Name))));
        }
        if (node->role() == QAccessible::ListItem && node->parent() != nullptr &&
            node->parent()->object() == w.CLBProfiles) {
            lines[node->text(QAccessible::Name)] = node->state();
        }
        for (int child = 0; child < node->childCount(); ++child) {
            pending.push_back(node->child(child));
        }
    }
    QVERIFY(seen.count(QAccessible::PushButton) != 0 && seen.count(QAccessible::CheckBox) != 0 &&
            seen.count(QAccessible::List) != 0 && seen.count(QAccessible::PageTab) != 0);
    QCOMPARE(lines.size(), static_cast<std::size_t>(w.CLBProfiles->count()));
    for (int row = 0; row < w.CLBProfiles->count(); ++row) {
        const QAccessible::State state = lines[w.CLBProfiles->item(row)->text()];
        QVERIFY(state.checkable);
        QCOMPARE(bool(state.checked), row == 0);
    }
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.CLBProfiles);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Player profiles"));
    QAccessibleInterface* save = QAccessible::queryAccessibleInterface(w.SaveAllChanges);
    QCOMPARE(save->text(QAccessible::Name), QStringLiteral("Save all changes"));
    QCOMPARE(save->text(QAccessible::Description), QStringLiteral("Shortcut Ctrl+S"));
}

}  // namespace zr9::test

ZR9_GUI_TEST_MAIN(zr9::test::KeyboardTest)

#include "KeyboardTest.moc"
