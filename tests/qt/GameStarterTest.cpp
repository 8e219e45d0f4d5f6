// Starting the game: with wine inside a Wine prefix, through the desktop elsewhere.
#include <QApplication>
#include <QTest>

#include "gui/qt/GameStarter.h"
#include "tests/qt/GuiSupport.h"

namespace zr9::test {

namespace fs = std::filesystem;

namespace {

// A Wine prefix holding the game in "drive_c/Games/Zyrax 9", the program's name in lower case.
struct TPrefix {
    TPrefix() {
        MakeWinePrefix(Folder / "prefix");
        WriteBytes(Game / "zr9_pc.exe", "");
    }
    TempFolder Folder;
    fs::path Game = Folder / "prefix" / "drive_c" / "Games" / "Zyrax 9";
};

QString QtPath(const fs::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

class GameStarterTest : public QObject {
    Q_OBJECT

  private slots:
    void theNearestFolderWithDriveCAndTheRegistryIsThePrefix();
    void insideAPrefixWineStartsTheGame();
    void elsewhereTheDesktopOpensTheProgramFile();
};

void GameStarterTest::theNearestFolderWithDriveCAndTheRegistryIsThePrefix() {
    TPrefix wine;
    QCOMPARE(FindWinePrefix(wine.Game), std::optional(wine.Folder / "prefix"));
    QCOMPARE(FindWinePrefix(wine.Game.string() + "/"), std::optional(wine.Folder / "prefix"));
    QCOMPARE(FindWinePrefix(wine.Folder / "prefix"), std::optional(wine.Folder / "prefix"));

    // Both marks are needed: a folder named drive_c alone is no prefix.
    TempFolder other;
    fs::create_directories(other / "drive_c" / "Zyrax 9");
    QCOMPARE(FindWinePrefix(other / "drive_c" / "Zyrax 9"), std::nullopt);
    WriteBytes(other / "system.reg", "");
    fs::remove_all(other / "drive_c");
    fs::create_directories(other / "Zyrax 9");
    QCOMPARE(FindWinePrefix(other / "Zyrax 9"), std::nullopt);
}

void GameStarterTest::insideAPrefixWineStartsTheGame() {
    TPrefix wine;
    const TProgramsOnPath path{"wine"};
    TRecordedDesktop desktop;
    gui::CarryOutLaunch(desktop.Services(), PlanGameLaunch(wine.Game.string() + "/"));

    QCOMPARE(desktop.Started.size(), std::size_t{1});
    const gui::TProcessStart& start = desktop.Started[0];
    QCOMPARE(start.Program, QtPath(path / "wine"));
    QCOMPARE(start.Arguments, QStringList{QStringLiteral("zr9_pc.exe")});
    QCOMPARE(start.WorkingFolder, QtPath(wine.Game) + "/");
    QCOMPARE(start.Environment, QStringList{"WINEPREFIX=" + QtPath(wine.Folder / "prefix")});
    QVERIFY(desktop.Opened.empty());
}

void GameStarterTest::elsewhereTheDesktopOpensTheProgramFile() {
    TempFolder game;
    WriteBytes(game / "ZR9_PC.exe", "");
    TRecordedDesktop desktop;
    gui::CarryOutLaunch(desktop.Services(), PlanGameLaunch(game.Path().string() + "/"));

    QCOMPARE(desktop.Opened, std::vector<QUrl>{QUrl::fromLocalFile(QtPath(game / "ZR9_PC.exe"))});
    QVERIFY(desktop.Started.empty());
}

}  // namespace zr9::test

QTEST_GUILESS_MAIN(zr9::test::GameStarterTest)

#include "GameStarterTest.moc"
