// The built zr9man as a process of its own, started as players start it, on the offscreen
// platform. Seen from outside, its main window was up when a request to end closes it, and
// the closing leaves ZR9Man.ini as another program wrote it meanwhile: the window's player
// changed no choice.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <functional>

#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::test {

namespace fs = std::filesystem;

namespace {

constexpr int kPatienceMs = 60000;  // a debug build's start-up on a busy machine

QString QtPath(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Polls `ready` every tenth of a second while the program runs. False when the program ended
// first or `ready` took too long.
bool WaitWhileRunning(QProcess& program, const std::function<bool()>& ready) {
    const QDeadlineTimer deadline(kPatienceMs);
    while (program.state() != QProcess::NotRunning) {
        if (ready()) {
            return true;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        program.waitForFinished(100);
    }
    return false;
}

// The scheduler's state letter of a process and the CPU time it has used, from
// /proc/PID/stat; the fields after the program's name, which stands in parentheses and may
// hold spaces: the state is the first, the user and system times the 12th and 13th.
QByteArray Activity(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() < 13 ? QByteArray() : fields[0] + ' ' + fields[11] + ' ' + fields[12];
}

// Whether the process waits for the user: asleep, using no CPU time, for half a second on
// end.
std::function<bool()> WaitsForTheUser(qint64 pid) {
    return [pid, last = QByteArray(), quiet = 0]() mutable {
        const QByteArray now = Activity(pid);
        quiet = now.startsWith('S') && now == last ? quiet + 1 : 0;
        last = now;
        return quiet == 5;
    };
}

}  // namespace

class ProgramProcessTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheMainWindowUntilAskedToEnd_data();
    void showsTheMainWindowUntilAskedToEnd();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
};

void ProgramProcessTest::showsTheMainWindowUntilAskedToEnd_data() {
    QTest::addColumn<bool>("givenWithC");
    QTest::newRow("no arguments, in the game folder") << false;
    QTest::newRow("-C, from another folder") << true;
}

void ProgramProcessTest::showsTheMainWindowUntilAskedToEnd() {
    QFETCH(bool, givenWithC);
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    TempFolder elsewhere;
    QProcess program;
    program.setProgram(QStringLiteral(ZR9_GUI_PATH));
    if (givenWithC) {
        program.setArguments({QStringLiteral("-C"), QtPath(game.Path())});
        program.setWorkingDirectory(QtPath(elsewhere.Path()));
    } else {
        program.setWorkingDirectory(QtPath(game.Path()));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);

    program.start();
    QVERIFY(program.waitForStarted(kPatienceMs));
    // The one-time backup shows that the start-up runs in the game folder; a program that then
    // sleeps waits for the user.
    QVERIFY2(
        WaitWhileRunning(program, [&game] { return fs::exists(game / "FrontEnd" / "ZR9.bak"); }),
        "the program ended, or made no backup, before its start-up");
    QVERIFY2(WaitWhileRunning(program, WaitsForTheUser(program.processId())),
             "the program ended, or kept busy, after its start-up");
    QVERIFY(!fs::exists(game / "ZR9Man.ini"));
    const std::string chosenElsewhere =
        "ZR9 Manager INI file\r\n\r\nProfiles:\r\n\r\nSceneries:\r\n\r\nMissions:\r\n\r\n"
        "Runtime:\r\nWriteKM\r\n";
    WriteBytes(game / "ZR9Man.ini", chosenElsewhere);

    program.terminate();
    QVERIFY(program.waitForFinished(kPatienceMs));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, "the request to end killed the program");
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(ReadBytes(game / "ZR9Man.ini") == chosenElsewhere,
             program.readAllStandardError().constData());
}

void ProgramProcessTest::answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString usage = QStringLiteral("Usage: zr9man [-C GAMEFOLDER | --choose-folder]\n");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QStringLiteral("zr9man 0.3i\n") << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage << QString();
    QTest::newRow("an unknown option")
        << QStringList{QStringLiteral("--frobnicate")} << 2 << QString()
        << QStringLiteral("zr9man: unknown option '--frobnicate'\n") + usage;
}

// Without any display to open: the answer needs none.
void ProgramProcessTest::answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    program.setProgram(QStringLiteral(ZR9_GUI_PATH));
    program.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    program.setProcessEnvironment(environment);
    program.start();
    QVERIFY(program.waitForFinished(kPatienceMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString shown = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(shown.startsWith(out) && (out.isEmpty() == shown.isEmpty()), qPrintable(shown));
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), err);
}

}  // namespace zr9::test

QTEST_GUILESS_MAIN(zr9::test::ProgramProcessTest)

#include "ProgramProcessTest.moc"
