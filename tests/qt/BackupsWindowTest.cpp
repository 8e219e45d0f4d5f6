// The backups window and "Restore career..." of the Qt program, on generated game folders:
// a restore asks, puts the backup back, keeps what it replaced, and the window follows.
#include <QTreeWidget>

#include "common/GameFiles.h"
#include "platform/Cp1252.h"
#include "platform/GamePath.h"
#include "profiles/CareerFile.h"
#include "state/ListLines.h"
#include "tests/qt/GuiSupport.h"
#include "tests/support/FolderListing.h"

namespace zr9::test {

namespace fs = std::filesystem;

namespace {

fs::path GameFile(const TGuiSession& session, const std::string& gameName) {
    return ResolveGamePath(session.Game.Path(), gameName);
}

void PickBackup(gui::TBackupsForm& window, int row) {
    QTreeWidget* list = window.BackupList;
    const QRect line = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
}

// The line of the backups window whose first cell is `file`; -1 when none is.
int LineOf(const gui::TBackupsForm& window, const QString& file) {
    for (int row = 0; row < window.BackupList->topLevelItemCount(); ++row) {
        if (window.BackupList->topLevelItem(row)->text(0) == file) {
            return row;
        }
    }
    return -1;
}

}  // namespace

class BackupsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void restoreCareerPutsBackTheBackupPickedAndKeepsTheCareerItReplaces();
    void restoringTheOriginalsUnchecksTheAddons();
};

void BackupsWindowTest::restoreCareerPutsBackTheBackupPickedAndKeepsTheCareerItReplaces() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const std::string profile = session.State().Profiles[1].Name;
    const fs::path career = GameFile(session, CareerGameName(profile));
    const std::string played = ReadBytes(career);
    ClickCheckBox(w.CLBProfiles, ProfileLine(1));
    QTest::mouseClick(w.SaveAllChanges, Qt::LeftButton);
    const std::string saved = ReadBytes(career);
    QVERIFY(saved != played);

    session.Desktop.MenuChoice = QStringLiteral("RestoreCareer");
    OpenContextMenu(w.CLBProfiles, ProfileLine(1));
    QCOMPARE(session.Desktop.Menus.size(), std::size_t{1});
    QCOMPARE(session.Desktop.Menus[0], QStringList{QString::fromUtf8("Restore career\u2026")});
    gui::TBackupsForm& backups = session.Program->BackupsWindow();
    QVERIFY(backups.isVisible());
    QVERIFY(backups.windowTitle().contains(QString::fromStdString(Cp1252ToUtf8(profile))));
    // Only that profile's career backups: the one the save made.
    QCOMPARE(backups.BackupList->topLevelItemCount(), 1);
    QVERIFY(!backups.Restore->isEnabled());
    PickBackup(backups, 0);
    QVERIFY(backups.Restore->isEnabled());
    QCOMPARE(backups.BackupList->topLevelItem(0)->text(4), QStringLiteral("yes"));

    // "No" writes nothing.
    QTest::mouseClick(backups.Restore, Qt::LeftButton);
    QCOMPARE(session.Desktop.Questions.size(), std::size_t{1});
    const QString question = session.Desktop.Questions[0].Text;
    QVERIFY2(question.contains(QStringLiteral("Replaced:")) && question.contains("Kept:") &&
                 question.contains(QString::fromStdString(kAddonRowsFileName)),
             qPrintable(question));
    // Its lines as lines, not as escapes.
    QVERIFY2(question.contains(QStringLiteral("\n\nReplaced:")) && !question.contains("\\n"),
             qPrintable(question));
    QCOMPARE(session.Desktop.Questions[0].Owner, &backups);
    QCOMPARE(ReadBytes(career), saved);

    session.Desktop.YesAnswer = true;
    QTest::mouseClick(backups.Restore, Qt::LeftButton);
    QVERIFY(session.Desktop.Messages.empty());
    QCOMPARE(ReadBytes(career), played);
    QCOMPARE(CopiesIn(career.parent_path(), "Career ", saved), 1);
    // The window lists the backup the restore kept beside the one it put back.
    QCOMPARE(backups.BackupList->topLevelItemCount(), 2);
    QCOMPARE(w.CLBProfiles->item(ProfileLine(1))->checkState(), Qt::Checked);
    QCOMPARE(w.SaveStatusLine->text(), QString());

    QTest::mouseClick(backups.Close, Qt::LeftButton);
    QVERIFY(!backups.isVisible());
}

void BackupsWindowTest::restoringTheOriginalsUnchecksTheAddons() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const fs::path database = GameFile(session, kDatabaseFile);
    const std::string original = ReadBytes(GameFile(session, kDatabaseBackup));
    ClickCheckBox(w.CLBSceneries, SceneryLine({true, 1}));
    QTest::mouseClick(w.SaveAllChanges, Qt::LeftButton);
    const std::string saved = ReadBytes(database);
    QVERIFY(saved != original);

    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Backups")), Qt::LeftButton);
    gui::TBackupsForm& backups = session.Program->BackupsWindow();
    QVERIFY(backups.isVisible());
    const int oneTime = LineOf(backups, QString::fromStdString(kDatabaseBackup));
    QVERIFY(oneTime >= 0);
    PickBackup(backups, oneTime);
    QVERIFY(backups.BackupNote->text().contains(QStringLiteral("unchecks every add-on")));
    session.Desktop.YesAnswer = true;
    QTest::mouseClick(backups.Restore, Qt::LeftButton);
    QVERIFY(session.Desktop.Messages.empty());

    QCOMPARE(ReadBytes(database), original);
    QCOMPARE(CopiesIn(database.parent_path(), "ZR9 ", saved), 1);
    QCOMPARE(session.State().Sceneries[1].Selected, 0);
    QCOMPARE(w.CLBSceneries->item(SceneryLine({true, 1}))->checkState(), Qt::Unchecked);
    // The settings hold the check marks shown: nothing waits to be saved.
    QCOMPARE(w.SaveStatusLine->text(), QString());

    // The database the restore kept is listed, and putting it back undoes the restore.
    const int kept = LineOf(backups, QStringLiteral("FrontEnd\\ZR9 2024-05-17 21-04-09.bak"));
    QVERIFY(kept >= 0);
    QVERIFY(backups.BackupList->topLevelItem(kept)->text(1).contains("kept by a restore"));
    PickBackup(backups, kept);
    QVERIFY(backups.Restore->isEnabled());
    QTest::mouseClick(backups.Restore, Qt::LeftButton);
    QVERIFY(session.Desktop.Messages.empty());
    QCOMPARE(ReadBytes(database), saved);
}

}  // namespace zr9::test

ZR9_GUI_TEST_MAIN(zr9::test::BackupsWindowTest)

#include "BackupsWindowTest.moc"
