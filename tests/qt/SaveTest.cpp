// The two save buttons and closing the window, on generated game folders.
#include <signal.h>

#include <QProcess>
#include <regex>

#include "app/SelectionHandlers.h"
#include "gui/qt/CloseOnTerminationRequest.h"
#include "platform/Cp1252.h"
#include "tests/qt/GuiSupport.h"

namespace zr9::test {

namespace fs = std::filesystem;

namespace {

QString Utf8(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Every file under `folder` with its bytes, by its path inside the folder; a career's backup,
// named after the moment it was made, stands under the name "Career (time).bak".
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
    static const std::regex backup(R"(Career \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.bak$)");
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            const std::string name = fs::relative(entry.path(), folder).string();
            files[std::regex_replace(name, backup, "Career (time).bak")] = ReadBytes(entry.path());
        }
    }
    return files;
}

std::string Settings(const TGuiSession& session) {
    return ReadBytes(session.Game / "ZR9Man.ini");
}

}  // namespace

class SaveTest : public QObject {
    Q_OBJECT

  private slots:
    void saveAllChangesWritesWhatTheCommandLineWrites();
    void aSaveThatStopsReportsItAndLeavesTheWindowUsable();
    void saveAndRunStartsTheGameAndClosesTheWindow();
    void saveAndRunSaysWhyTheGameDidNotStartAndStaysOpen_data();
    void saveAndRunSaysWhyTheGameDidNotStartAndStaysOpen();
    void closingTheWindowRemembersTheCheckMarks();
    void aSceneryGoneSinceTheStartUpStopsTheSaveAndIsReadAgain();
    void closingAfterAnotherProgramChoseKeepsWhatThePlayerChose_data();
    void closingAfterAnotherProgramChoseKeepsWhatThePlayerChose();
    void theStatusLineTellsWhetherTheCheckMarksAreSaved();
    void previewShowsTheSaveToComeAndTheSaveTipItsFirstLines();
};

void SaveTest::saveAllChangesWritesWhatTheCommandLineWrites() {
    TGuiSession session;
    TempFolder cliGame;
    gamegen::GenerateGameFolder(cliGame.Path(), gamegen::DemoPreset());
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const TState& state = session.State();

    ClickCheckBox(w.CLBProfiles, 1);
    ClickCheckBox(w.CLBSceneries, 6);
    ClickCheckBox(w.CLBSceneries, 8);
    QTest::mouseClick(w.r_Stats, Qt::LeftButton);
    w.PageControl1->setCurrentIndex(2);
    ClickCheckBox(w.CLBMissions, 0);
    QTest::mouseClick(w.SaveAllChanges, Qt::LeftButton);
    QCOMPARE(w.SaveAllChanges->text(), QStringLiteral("&Save all changes"));
    QVERIFY(session.Desktop.Messages.empty());
    QVERIFY(w.isVisible());

    const QStringList folder{QStringLiteral("-C"), QString::fromStdString(cliGame.Path())};
    QCOMPARE(QProcess::execute(QStringLiteral(ZR9_CLI_PATH),
                               folder + QStringList{QStringLiteral("select"),
                                                    "--profile=" + Utf8(state.Profiles[2].Name),
                                                    "--scenery=" + Utf8(state.Sceneries[1].Folder),
                                                    "--scenery=" + Utf8(state.Sceneries[3].Folder),
                                                    "--mission=" + Utf8(state.Missions[1].FileName),
                                                    QStringLiteral("--option=AdvancedStats")}),
             0);
    QCOMPARE(QProcess::execute(QStringLiteral(ZR9_CLI_PATH), folder + QStringList{"save"}), 0);

    const auto written = FolderFiles(session.Game.Path());
    const auto expected = FolderFiles(cliGame.Path());
    for (const auto& [name, bytes] : expected) {
        QVERIFY2(written.contains(name), name.c_str());
        QVERIFY2(written.at(name) == bytes, name.c_str());
    }
    QCOMPARE(written.size(), expected.size());
    QVERIFY(written.contains(fs::path("ZR9-Saves") / Cp1252ToUtf8(state.Profiles[2].Name) /
                             "Career (time).bak"));
}

void SaveTest::aSaveThatStopsReportsItAndLeavesTheWindowUsable() {
    // A database read only in part is never written back.
    gamegen::TGameFolderOptions options = gamegen::DemoPreset();
    options.Broken = gamegen::TBrokenKind::DatabaseUnknownTag;
    TGuiSession session(options);
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const std::string database = ReadBytes(session.Game / "FrontEnd" / "zr9.ds");
    session.Desktop.Messages.clear();  // the start-up's warning about the database

    for (QPushButton* button : {w.SaveAllChanges, w.SaveAndRunZR9}) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(session.Desktop.Messages.size(), std::size_t{1});
        QCOMPARE(session.Desktop.Messages[0].Caption, QStringLiteral("ZR9 Manager"));
        QCOMPARE(session.Desktop.Messages[0].Owner, &w);
        session.Desktop.Messages.clear();
        QCOMPARE(w.SaveAllChanges->text(), QStringLiteral("&Save all changes"));
        QVERIFY(w.isVisible());
        QVERIFY(!w.SaveStatusLine->text().startsWith(QStringLiteral("Saved")));
    }
    QVERIFY(session.Desktop.Opened.empty());
    QVERIFY(session.Desktop.Started.empty());
    QCOMPARE(ReadBytes(session.Game / "FrontEnd" / "zr9.ds"), database);
    QVERIFY(!fs::exists(session.Game / "ZR9Man.ini"));

    // Still usable: a pick shows its details.
    ClickLine(w.CLBSceneries, 6);
    QCOMPARE(w.LBTracks->count(), session.State().Sceneries[1].TrackCount);
}

void SaveTest::saveAndRunStartsTheGameAndClosesTheWindow() {
    TGuiSession session;
    WriteBytes(session.Game / "ZR9_PC.exe", "");
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    ClickCheckBox(w.CLBSceneries, 7);

    QTest::mouseClick(w.SaveAndRunZR9, Qt::LeftButton);

    QCOMPARE(session.Desktop.Opened, std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(
                                         (session.Game / "ZR9_PC.exe").string()))});
    QVERIFY(session.Desktop.Messages.empty());
    QVERIFY(!w.isVisible());
    QVERIFY(Settings(session).find("Sceneries:\r\n" + session.State().Sceneries[2].Folder +
                                   "\r\n") != std::string::npos);
}

void SaveTest::saveAndRunSaysWhyTheGameDidNotStartAndStaysOpen_data() {
    QTest::addColumn<bool>("inWinePrefix");
    QTest::addColumn<bool>("withProgramFile");
    QTest::addColumn<bool>("withWine");
    QTest::addColumn<bool>("refused");
    // %1 stands for the game folder, without the separator the tool ends it in.
    QTest::addColumn<QString>("message");
    const QString noProgram = QStringLiteral(
        "ZR9_PC.exe was not found in \"%1/\": the game was not started. Start the game yourself.");
    QTest::newRow("no program file") << false << false << true << false << noProgram;
    QTest::newRow("no program file in a Wine prefix")
        << true << false << true << false << noProgram;
    QTest::newRow("no wine on the PATH")
        << true << true << false << false
        << QStringLiteral(
               "wine was not found on the PATH: the game was not started. Install Wine, or start "
               "ZR9_PC.exe in the Wine prefix \"%1\" yourself.");
    QTest::newRow("wine refuses to start")
        << true << true << true << true
        << QStringLiteral(
               "could not be started to run ZR9_PC.exe: the game was not started. "
               "Start the game yourself.");
    QTest::newRow("the desktop refuses to open the program")
        << false << true << true << true
        << QStringLiteral(
               "The desktop could not open \"%1/ZR9_PC.exe\": the game was not started.");
}

void SaveTest::saveAndRunSaysWhyTheGameDidNotStartAndStaysOpen() {
    QFETCH(bool, inWinePrefix);
    QFETCH(bool, withProgramFile);
    QFETCH(bool, withWine);
    QFETCH(bool, refused);
    QFETCH(QString, message);
    TGuiSession session;
    if (inWinePrefix) {
        MakeWinePrefix(session.Game.Path());
    }
    if (withProgramFile) {
        WriteBytes(session.Game / "ZR9_PC.exe", "");
    }
    const TProgramsOnPath path = withWine ? TProgramsOnPath{"wine"} : TProgramsOnPath{};
    session.Desktop.RefuseStarts = refused;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    ClickCheckBox(w.CLBSceneries, 7);

    QTest::mouseClick(w.SaveAndRunZR9, Qt::LeftButton);

    const auto& messages = session.Desktop.Messages;
    QCOMPARE(messages.size(), std::size_t{1});
    QString game = QString::fromStdString(session.State().GameFolder);
    game.chop(1);
    QVERIFY2(messages[0].Text.contains(message.arg(game)), qPrintable(messages[0].Text));
    QCOMPARE(messages[0].Caption, QStringLiteral("ZR9 Manager"));
    QCOMPARE(messages[0].Owner, &w);
    QVERIFY(w.isVisible());
    // The save came first and stays.
    QVERIFY(Settings(session).find("Sceneries:\r\n" + session.State().Sceneries[2].Folder +
                                   "\r\n") != std::string::npos);
}

void SaveTest::closingTheWindowRemembersTheCheckMarks() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const std::string database = ReadBytes(session.Game / "FrontEnd" / "zr9.ds");
    ClickCheckBox(w.CLBProfiles, 0);
    ClickCheckBox(w.CLBSceneries, 6);
    ClickCheckBox(w.CLBSceneries, 7);
    ClickCheckBox(w.CLBSceneries, 6);
    QTest::mouseClick(w.R_SceneryBG, Qt::LeftButton);
    QTest::mouseClick(w.R_WriteKM, Qt::LeftButton);
    const TState& state = session.State();
    const std::string expected = "ZR9 Manager INI file\r\n\r\nProfiles:\r\n" +
                                 state.Profiles[1].Name + "\r\n\r\nSceneries:\r\n" +
                                 state.Sceneries[2].Folder +
                                 "\r\n\r\nMissions:\r\n\r\nRuntime:\r\nWriteKM\r\n";

    w.close();
    QCOMPARE(Settings(session), expected);
    // The game's files are not touched.
    QCOMPARE(ReadBytes(session.Game / "FrontEnd" / "zr9.ds"), database);

    // The next start shows the marks again.
    session.Program.reset();
    QVERIFY(session.Start());
    gui::TForm1& again = session.Window();
    QCOMPARE(again.CLBProfiles->item(0)->checkState(), Qt::Checked);
    QCOMPARE(again.CLBSceneries->item(6)->checkState(), Qt::Unchecked);
    QCOMPARE(again.CLBSceneries->item(7)->checkState(), Qt::Checked);
    QCOMPARE(session.State().Sceneries[2].Selected, kSelectedFlag);
    QVERIFY(!again.R_SceneryBG->isChecked());
    QVERIFY(again.R_WriteKM->isChecked());
}

// The window is open while a scenery's folder is moved away: the save stops before it writes
// anything, naming the scenery; the sceneries are read again, the check marks of the others
// kept, and the next save goes through.
void SaveTest::aSceneryGoneSinceTheStartUpStopsTheSaveAndIsReadAgain() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    ClickCheckBox(w.CLBSceneries, 6);
    ClickCheckBox(w.CLBSceneries, 7);
    const std::string gone = session.State().Sceneries[1].Folder;
    const std::string kept = session.State().Sceneries[2].Folder;
    const int lines = w.CLBSceneries->count();
    fs::rename(session.Game / "AddOns" / "Sceneries" / Cp1252ToUtf8(gone),
               session.Game / "moved away");
    const auto before = FolderFiles(session.Game.Path());

    QTest::mouseClick(w.SaveAllChanges, Qt::LeftButton);

    const auto& messages = session.Desktop.Messages;
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY2(messages[0].Text.contains(QString::fromStdString(
                 "the scenery \"" + Cp1252ToUtf8(gone) + "\" is gone since ZR9 Manager read it")),
             qPrintable(messages[0].Text));
    QVERIFY(FolderFiles(session.Game.Path()) == before);
    QCOMPARE(w.CLBSceneries->count(), lines - 1);
    QCOMPARE(session.State().Sceneries[1].Folder, kept);
    QCOMPARE(session.State().Sceneries[1].Selected, kSelectedFlag);
    QCOMPARE(w.CLBSceneries->item(6)->checkState(), Qt::Checked);
    QCOMPARE(w.CLBSceneries->item(7)->checkState(), Qt::Unchecked);

    QTest::mouseClick(w.SaveAllChanges, Qt::LeftButton);
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(w.SaveStatusLine->text(), QStringLiteral("Saved at 21:04:09"));
    QVERIFY(Settings(session).find("Sceneries:\r\n" + kept + "\r\n\r\n") != std::string::npos);
}

void SaveTest::closingAfterAnotherProgramChoseKeepsWhatThePlayerChose_data() {
    QTest::addColumn<bool>("changedInWindow");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("terminated");
    QTest::addColumn<bool>("windowsKept");
    QTest::newRow("nothing changed in the window") << false << true << false << false;
    QTest::newRow("the player keeps the file's choices") << true << false << false << false;
    QTest::newRow("the player keeps the window's choices") << true << true << false << true;
    QTest::newRow("the system asks the tool to end") << true << true << true << false;
}

// The window is open while zr9man-cli chooses in the same game folder: closing the window
// writes the settings only when its player changed a choice, and then asks which choice
// stays; closing at the system's request (a logout) asks no one and keeps the file's.
void SaveTest::closingAfterAnotherProgramChoseKeepsWhatThePlayerChose() {
    QFETCH(bool, changedInWindow);
    QFETCH(bool, yes);
    QFETCH(bool, terminated);
    QFETCH(bool, windowsKept);
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    if (changedInWindow) {
        ClickCheckBox(w.CLBProfiles, 0);
    }
    QCOMPARE(QProcess::execute(QStringLiteral(ZR9_CLI_PATH),
                               {QStringLiteral("-C"), QString::fromStdString(session.Game.Path()),
                                QStringLiteral("select"), QStringLiteral("--all-sceneries")}),
             0);
    const std::string chosenByTheCommandLine = Settings(session);
    session.Desktop.YesAnswer = yes;

    if (terminated) {
        const gui::CloseOnTerminationRequest closer(w);
        ::raise(SIGTERM);
        QTRY_VERIFY(!w.isVisible());
    } else {
        w.close();
    }

    const bool asked = changedInWindow && !terminated;
    QCOMPARE(session.Desktop.Questions.size(), std::size_t{asked ? 1u : 0u});
    if (asked) {
        QVERIFY(session.Desktop.Questions[0].Text.contains(
            QStringLiteral("ZR9Man.ini was changed by another program")));
        QCOMPARE(session.Desktop.Questions[0].Owner, &w);
    }
    const std::string profiles = "Profiles:\r\n" + session.State().Profiles[1].Name + "\r\n";
    QCOMPARE(Settings(session) == chosenByTheCommandLine, !windowsKept);
    QCOMPARE(Settings(session).find(profiles) != std::string::npos, windowsKept);
}

void SaveTest::theStatusLineTellsWhetherTheCheckMarksAreSaved() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const QString notSaved = QStringLiteral("Changes not saved yet");
    QCOMPARE(w.SaveStatusLine->text(), QString());

    // A mark toggled and toggled back is what the start-up showed.
    ClickCheckBox(w.CLBSceneries, 7);
    QCOMPARE(w.SaveStatusLine->text(), notSaved);
    ClickCheckBox(w.CLBSceneries, 7);
    QCOMPARE(w.SaveStatusLine->text(), QString());
    QTest::mouseClick(w.r_Stats, Qt::LeftButton);
    QCOMPARE(w.SaveStatusLine->text(), notSaved);

    QTest::mouseClick(w.SaveAllChanges, Qt::LeftButton);
    QCOMPARE(w.SaveStatusLine->text(), QStringLiteral("Saved at 21:04:09"));
    // The option changes the menu script; the database, holding its bytes already, is not
    // written.
    QVERIFY(w.SaveStatusLine->toolTip().contains(QStringLiteral("FrontEnd\\Runtime.fxp")));
    QVERIFY(!w.SaveStatusLine->toolTip().contains(QStringLiteral("FrontEnd\\zr9.ds"),
                                                  Qt::CaseInsensitive));
    QVERIFY(w.SaveStatusLine->toolTip().contains(QStringLiteral("ZR9Man.ini")));

    // "Select all" marks without the lists telling; the status follows all the same.
    QTest::mouseClick(w.ScAll, Qt::LeftButton);
    QCOMPARE(w.SaveStatusLine->text(), notSaved);
    QTest::mouseClick(w.ScNone, Qt::LeftButton);
    QCOMPARE(w.SaveStatusLine->text(), QStringLiteral("Saved at 21:04:09"));
}

void SaveTest::previewShowsTheSaveToComeAndTheSaveTipItsFirstLines() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    auto* preview = w.findChild<QPushButton*>(QStringLiteral("Preview"));
    QVERIFY(preview);
    QCOMPARE(preview->text(), QStringLiteral("Previe&w\u2026"));

    ClickCheckBox(w.CLBProfiles, 1);
    const QString name = Utf8(session.State().Profiles[2].Name);  // line 1
    const QStringList tip = w.SaveAllChanges->toolTip().split(QLatin1Char('\n'));
    QCOMPARE(tip.size(), 8);
    QCOMPARE(tip.mid(2, 3),
             (QStringList{QStringLiteral("Add-ons: no change"), QStringLiteral("Options:"),
                          QStringLiteral("  SceneryBG on")}));
    QCOMPARE(tip[5], "Career of profile \"" + name + "\":");
    QCOMPARE(tip[7], QStringLiteral("\u2026"));

    const std::string script = ReadBytes(session.Game / "FrontEnd" / "Runtime.fxp");
    session.Desktop.Messages.clear();
    QTest::mouseClick(preview, Qt::LeftButton);
    QCOMPARE(session.Desktop.Messages.size(), std::size_t{1});
    QCOMPARE(session.Desktop.Messages[0].Caption, QStringLiteral("ZR9 Manager"));
    QVERIFY2(session.Desktop.Messages[0].Text.contains(QStringLiteral("Files that change:\n")),
             qPrintable(session.Desktop.Messages[0].Text));
    QCOMPARE(ReadBytes(session.Game / "FrontEnd" / "Runtime.fxp"), script);
    QCOMPARE(w.SaveStatusLine->text(), QStringLiteral("Changes not saved yet"));

    QTest::mouseClick(w.SaveAllChanges, Qt::LeftButton);
    QVERIFY(
        w.SaveStatusLine->toolTip().contains("Backups made:\nZR9-Saves\\" + name + "\\Career "));
}

}  // namespace zr9::test

ZR9_GUI_TEST_MAIN(zr9::test::SaveTest)

#include "SaveTest.moc"
