// The program's entry: where it starts, how a failed start-up ends it, the folder dialog and
// the message boxes.
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <functional>

#include "gui/qt/FolderOfferDialog.h"
#include "tests/qt/GuiSupport.h"
#include "tools/testkit/FakeHome.h"

Q_DECLARE_METATYPE(zr9::gamegen::TBrokenKind)

namespace zr9::test {

namespace fs = std::filesystem;
using gamegen::TBrokenKind;

namespace {

QString QtPath(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Runs the program with `arguments`; once its event loop runs, notes the main window's
// caption and closes it.
struct TRun {
    int Status = -1;
    QString ShownCaption;
};
TRun RunProgram(const QStringList& arguments, TRecordedDesktop& desktop) {
    TRun run;
    // The start-up lets the window system draw the splash, so this looks until the main
    // window is up.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&run, &closer] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("Form1") && window->isVisible()) {
                run.ShownCaption = window->windowTitle();
                window->close();
                closer.stop();
            }
        }
    });
    closer.start(10);
    std::vector<std::string> line{"zr9man"};
    for (const QString& argument : arguments) {
        line.push_back(argument.toStdString());
    }
    run.Status = gui::RunDesktopProgram(ReadStartRequest(line), desktop.Services());
    return run;
}

bool AnyWindowVisible() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            return true;
        }
    }
    return false;
}

}  // namespace

class EntryTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void startsInTheFolderGivenWithC();
    void failedStartupsEndTheProgramWithoutSettings_data();
    void failedStartupsEndTheProgramWithoutSettings();
    void outsideAGameFolderTheGameFoldersFoundAreOffered();
    void aWrongPickSaysWhyAsksAgainAndIsNotRemembered();
    void aMessageDuringTheStartupIsNotHiddenBehindTheSplash();
    void messageBoxesHaveOnlyAnOkButtonAndNoIcon();
    void controlCharactersInMessagesAreShownEscaped();
};

void EntryTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
}

void EntryTest::startsInTheFolderGivenWithC() {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    TRecordedDesktop desktop;

    const TRun run = RunProgram({QStringLiteral("-C"), QtPath(game.Path())}, desktop);

    QCOMPARE(run.Status, 0);
    QCOMPARE(run.ShownCaption, QStringLiteral("ZR9 Manager         Version 0.3i (20 Dec 2008)"));
    QVERIFY(desktop.Messages.empty());
    QVERIFY(fs::exists(game / "FrontEnd" / "ZR9.bak"));
    QVERIFY(!AnyWindowVisible());
}

void EntryTest::failedStartupsEndTheProgramWithoutSettings_data() {
    QTest::addColumn<TBrokenKind>("broken");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no database")
        << TBrokenKind::NoDatabase
        << QStringLiteral("\"FrontEnd\\zr9.ds\" not found. Run ZR9Manager from ZR9 folder!")
        << QStringLiteral("Warning");
    QTest::newRow("a malformed car file")
        << TBrokenKind::CarUnknownTag << QStringLiteral("EditCar.car\" is damaged at byte")
        << QStringLiteral("Error");
    QTest::newRow("a scenery file cut short")
        << TBrokenKind::SceneryCutShort << QStringLiteral("Read beyond end of file")
        << QStringLiteral("ZR9 Manager");
}

void EntryTest::failedStartupsEndTheProgramWithoutSettings() {
    QFETCH(TBrokenKind, broken);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    TempFolder game;
    gamegen::TGameFolderOptions options = gamegen::DemoPreset();
    options.Broken = broken;
    gamegen::GenerateGameFolder(game.Path(), options);
    TRecordedDesktop desktop;

    const TRun run = RunProgram({QStringLiteral("-C"), QtPath(game.Path())}, desktop);

    QCOMPARE(run.Status, 1);
    QCOMPARE(run.ShownCaption, QString());  // the event loop never ran
    QCOMPARE(desktop.Messages.size(), std::size_t{1});
    QVERIFY2(desktop.Messages[0].Text.contains(message), qPrintable(desktop.Messages[0].Text));
    QCOMPARE(desktop.Messages[0].Caption, caption);
    QVERIFY(!fs::exists(game / "ZR9Man.ini"));
    QVERIFY(!AnyWindowVisible());
}

// While one lives, the process's home is a made-up player's, the current folder one that holds
// no game, and no folder is remembered.
class TPlayerOutsideTheGame {
  public:
    TPlayerOutsideTheGame()
        : savedHome_(qgetenv("HOME")),
          savedPrefix_(qgetenv("WINEPREFIX")),
          savedFolder_(fs::current_path()) {
        qputenv("HOME", QByteArray::fromStdString(Home.Home.string()));
        qputenv("WINEPREFIX", QByteArray::fromStdString(Home.WinePrefix.string()));
        fs::current_path(Elsewhere.Path());
        QSettings().clear();
    }
    TPlayerOutsideTheGame(const TPlayerOutsideTheGame&) = delete;
    TPlayerOutsideTheGame& operator=(const TPlayerOutsideTheGame&) = delete;
    ~TPlayerOutsideTheGame() {
        fs::current_path(savedFolder_);
        qputenv("HOME", savedHome_);
        qputenv("WINEPREFIX", savedPrefix_);
    }

    static QString Remembered() {
        return QSettings().value(QStringLiteral("LastGameFolder")).toString();
    }

    TFakeHome Home;
    TempFolder Elsewhere;

  private:
    QByteArray savedHome_;
    QByteArray savedPrefix_;
    fs::path savedFolder_;
};

QStringList LinesOf(const QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) {
        lines.push_back(list->item(row)->text());
    }
    return lines;
}

// Plays the player's part at each folder offer, in turn; once they are done, cancels.
class TOfferAnswers {
  public:
    using TAnswer = std::function<void(gui::TFolderOfferDialog&)>;
    explicit TOfferAnswers(std::vector<TAnswer> answers) : answers_(std::move(answers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* offer = dynamic_cast<gui::TFolderOfferDialog*>(QApplication::activeModalWidget());
            if (offer == nullptr || offer->property("answered").toBool()) {
                return;
            }
            offer->setProperty("answered", true);
            Shown.push_back(LinesOf(offer->Folders));
            if (Shown.size() <= answers_.size()) {
                answers_[Shown.size() - 1](*offer);
            } else {
                QTest::mouseClick(offer->Cancel, Qt::LeftButton);
            }
        });
        timer_.start(10);
    }

    // The lines of each offer shown.
    std::vector<QStringList> Shown;

  private:
    std::vector<TAnswer> answers_;
    QTimer timer_;
};

void EntryTest::outsideAGameFolderTheGameFoldersFoundAreOffered() {
    TPlayerOutsideTheGame player;
    const fs::path picked = player.Home.Games[2];
    gamegen::GenerateGameFolder(picked, gamegen::DemoPreset());
    QStringList found;
    const TOfferAnswers answers({[&found, &picked](gui::TFolderOfferDialog& offer) {
        found = LinesOf(offer.Folders);
        offer.Folders->setCurrentRow(static_cast<int>(found.indexOf(QtPath(picked))));
        QTest::mouseClick(offer.Start, Qt::LeftButton);
    }});
    TRecordedDesktop desktop;

    const TRun run = RunProgram({}, desktop);

    QCOMPARE(run.Status, 0);
    QVERIFY(!run.ShownCaption.isEmpty());
    QStringList games;
    for (const fs::path& game : player.Home.Games) {
        games.push_back(QtPath(game));
    }
    found.sort();
    games.sort();
    QCOMPARE(found, games);
    QVERIFY(fs::exists(picked / "FrontEnd" / "ZR9.bak"));
    QCOMPARE(TPlayerOutsideTheGame::Remembered(), QtPath(picked));
    QVERIFY(desktop.FolderDialogStarts.empty());
}

void EntryTest::aWrongPickSaysWhyAsksAgainAndIsNotRemembered() {
    TPlayerOutsideTheGame player;
    TRecordedDesktop desktop;
    desktop.FolderAnswer = QtPath(player.Elsewhere.Path());
    // Browsed to a folder without the game; then a game folder whose database is damaged.
    const TOfferAnswers answers(
        {[](gui::TFolderOfferDialog& offer) { QTest::mouseClick(offer.Browse, Qt::LeftButton); },
         [](gui::TFolderOfferDialog& offer) {
             offer.Folders->setCurrentRow(1);
             QTest::mouseClick(offer.Start, Qt::LeftButton);
         }});

    const TRun run = RunProgram({QStringLiteral("--choose-folder")}, desktop);

    QCOMPARE(run.Status, 0);  // cancelled at the third offer
    QCOMPARE(run.ShownCaption, QString());
    QCOMPARE(answers.Shown.size(), std::size_t{3});
    QCOMPARE(desktop.Messages.size(), std::size_t{2});
    QCOMPARE(desktop.Messages[0].Text,
             QStringLiteral("\"%1\" is not the Zyrax 9 folder: it holds no \"FrontEnd\\zr9.ds\". "
                            "Pick the folder that holds FrontEnd and ZR9_PC.exe.")
                 .arg(QtPath(player.Elsewhere.Path())));
    // the start-up's error, in a box that names the program
    QCOMPARE(desktop.Messages[1].Caption, QStringLiteral("ZR9 Manager"));
    QCOMPARE(TPlayerOutsideTheGame::Remembered(), QString());
    QVERIFY(!AnyWindowVisible());
}

void EntryTest::aMessageDuringTheStartupIsNotHiddenBehindTheSplash() {
    gamegen::TGameFolderOptions options = gamegen::DemoPreset();
    options.WithSceneries = false;
    TGuiSession session(options);
    // Whether the splash showed, and whether above other windows, while the box was up.
    std::vector<std::pair<bool, bool>> splashOnTop;
    // The box is centred over its owner: the splash, not the hidden main window.
    QStringList owners;
    session.Services.ShowMessageBox = [&splashOnTop, &owners](QWidget* owner, const QString&,
                                                              const QString&) {
        owners.push_back(owner->objectName());
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("Form2")) {
                splashOnTop.emplace_back(window->isVisible(),
                                         window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            }
        }
    };
    QVERIFY(session.Start());
    QCOMPARE(splashOnTop, (std::vector<std::pair<bool, bool>>{{true, false}}));
    QCOMPARE(owners, QStringList{QStringLiteral("Form2")});
    QVERIFY(session.Window().isVisible());
}

// A file name holding a line break or an escape sequence must not forge lines of a message.
void EntryTest::controlCharactersInMessagesAreShownEscaped() {
    TGuiSession session;
    test::WriteBytes(session.Game / "AddOns" / "Missions" / "Bad\x1b[2J\nName.MIS", "");
    QVERIFY(session.Start());

    const auto& messages = session.Desktop.Messages;
    const auto naming = std::find_if(messages.begin(), messages.end(), [](const auto& message) {
        return message.Text.contains(QStringLiteral("Bad\\x1b[2J\\nName.MIS"));
    });
    QVERIFY(naming != messages.end());
    for (const auto& message : messages) {
        QVERIFY(!message.Text.contains(QChar(0x1b)) && !message.Text.contains(QChar('\n')));
    }
}

void EntryTest::messageBoxesHaveOnlyAnOkButtonAndNoIcon() {
    QWidget owner;
    const gui::TDesktopServices desktop = gui::SystemDesktop();
    // What the box showed, noted before its OK button is clicked.
    struct TShown {
        QMessageBox::Icon Icon = QMessageBox::Warning;
        qsizetype Buttons = 0;
        bool OkHasIcon = true;
        QWidget* Parent = nullptr;
        QString Caption;
        Qt::TextFormat Format = Qt::AutoText;
    };
    std::optional<TShown> shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            shown = TShown{box->icon(),
                           box->buttons().size(),
                           !box->button(QMessageBox::Ok)->icon().isNull(),
                           box->parentWidget(),
                           box->windowTitle(),
                           box->textFormat()};
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    });
    // A name with markup in it shows as it is written.
    desktop.ShowMessageBox(&owner, QStringLiteral("<b>Alps</b> & more"), QStringLiteral("Hello"));

    QVERIFY(shown.has_value());
    QCOMPARE(shown->Icon, QMessageBox::NoIcon);
    QCOMPARE(shown->Buttons, 1);
    QVERIFY(!shown->OkHasIcon);
    QCOMPARE(shown->Parent, &owner);
    QCOMPARE(shown->Caption, QStringLiteral("Hello"));
    QCOMPARE(shown->Format, Qt::PlainText);
}

}  // namespace zr9::test

ZR9_GUI_TEST_MAIN(zr9::test::EntryTest)

#include "EntryTest.moc"
