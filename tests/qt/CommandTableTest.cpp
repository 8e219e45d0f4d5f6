// A command added to the shell's table appears in the window and runs, with no code of the
// window's own.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "tests/qt/GuiSupport.h"

namespace zr9::test {

class CommandTableTest : public QObject {
    Q_OBJECT

  private slots:
    void anAddedCommandIsAButtonOfTheColumnThatRuns();
};

void CommandTableTest::anAddedCommandIsAButtonOfTheColumnThatRuns() {
    TGuiSession session;
    TCommandTable commands = StandardCommands();
    int ran = 0;
    commands.push_back(
        {.Name = "Wave",
         .Caption = "Wave && smile",
         .Run = [&ran](DesktopShell&) { ++ran; },
         .Enabled = [](const TState& state) { return state.Profiles[1].Selected != 0; },
         .Tip = "Wave at the player & smile"});
    gui::DesktopProgram program(session.Services, session.Clock, commands);
    QVERIFY(program.Start(session.Game.Path()));
    QVERIFY(QTest::qWaitForWindowExposed(&program.MainWindow()));

    auto* wave = program.MainWindow().findChild<QPushButton*>(QStringLiteral("Wave"));
    QVERIFY(wave != nullptr);
    QCOMPARE(wave->text(), QStringLiteral("Wave && smile"));
    QCOMPARE(wave->toolTip(), QStringLiteral("Wave at the player & smile"));
    QVERIFY(wave->isVisible());
    // Below the last standard command, in table order.
    QVERIFY(wave->y() > program.MainWindow().About->y());
    QVERIFY(!wave->isEnabled());

    ClickCheckBox(program.MainWindow().CLBProfiles, 0);
    QVERIFY(wave->isEnabled());
    QTest::mouseClick(wave, Qt::LeftButton);
    QCOMPARE(ran, 1);
}

}  // namespace zr9::test

ZR9_GUI_TEST_MAIN(zr9::test::CommandTableTest)

#include "CommandTableTest.moc"
