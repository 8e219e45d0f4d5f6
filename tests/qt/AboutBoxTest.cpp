// The About box: shown by the main window's button, closed by Escape, its link opened by the
// desktop.
#include "tests/qt/GuiSupport.h"

namespace zr9::test {

class AboutBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void theButtonShowsTheBoxWithItsTextsEveryTime();
    void escapeClosesTheBoxAndOtherKeysDoNot();
    void theLinkOpensTheHomePage();
};

void AboutBoxTest::theButtonShowsTheBoxWithItsTextsEveryTime() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TAboutForm& about = session.Program->AboutBox();
    QVERIFY(!about.isVisible());

    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(session.Window().About, Qt::LeftButton);
        QVERIFY(about.isVisible());
        QCOMPARE(about.windowTitle(), QStringLiteral("About ..."));
        QCOMPARE(about.size(), QSize(256, 176));
        QCOMPARE(about.LTitle1->text(), QStringLiteral("Zyrax 9 Manager"));
        QCOMPARE(about.LTitle2->text(), QString());
        QCOMPARE(about.LVersi->text(), QStringLiteral("Version 0.3i (20 Dec 2008)"));
        QCOMPARE(about.LDescr->text(), QStringLiteral("Manages all ZR9 addons."));
        // The credit names the makers and an address that reaches no one, uncut.
        const auto* credit = about.findChild<QLabel*>(QStringLiteral("Credit"));
        QVERIFY(credit->text().startsWith(QStringLiteral("By the ZR9 Manager contributors")));
        QVERIFY(credit->text().endsWith(QStringLiteral("@zr9man.example")));
        const QRect needed = credit->fontMetrics().boundingRect(
            credit->contentsRect(), int(credit->alignment()), credit->text());
        QVERIFY(credit->contentsRect().contains(needed));
        about.close();
        QVERIFY(!about.isVisible());
    }
    // Not modal: the main window still takes clicks.
    QTest::mouseClick(session.Window().About, Qt::LeftButton);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void AboutBoxTest::escapeClosesTheBoxAndOtherKeysDoNot() {
    TGuiSession session;
    QVERIFY(session.Start());
    QTest::mouseClick(session.Window().About, Qt::LeftButton);
    gui::TAboutForm& about = session.Program->AboutBox();

    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Space}) {
        QTest::keyClick(&about, key);
        QVERIFY(about.isVisible());
    }
    // Pressing alone does not close it: the box answers the release, as the key comes up.
    QTest::keyPress(&about, Qt::Key_Escape);
    QVERIFY(about.isVisible());
    QTest::keyRelease(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
}

void AboutBoxTest::theLinkOpensTheHomePage() {
    TGuiSession session;
    QVERIFY(session.Start());
    QTest::mouseClick(session.Window().About, Qt::LeftButton);
    gui::TAboutForm& about = session.Program->AboutBox();

    QCOMPARE(about.About_Link->text(), QLatin1String(kHomePage));
    QCOMPARE(about.About_Link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(about.About_Link->font().underline());
    QTest::mouseClick(about.About_Link, Qt::LeftButton);
    QCOMPARE(session.Desktop.Opened, std::vector<QUrl>{QUrl(QLatin1String(kHomePage))});
}

}  // namespace zr9::test

ZR9_GUI_TEST_MAIN(zr9::test::AboutBoxTest)

#include "AboutBoxTest.moc"
