// "Install add-on from zip...", "... from folder..." and "Remove add-on" of the Qt program, on
// generated game folders: the lists follow the game folder without a restart.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>

#include "common/GameFiles.h"
#include "platform/GamePath.h"
#include "state/ListLines.h"
#include "tests/qt/GuiSupport.h"
#include "tools/gamegen/AddonArchives.h"

namespace zr9::test {

namespace fs = std::filesystem;

namespace {

QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// The generator's first good archive, downloaded into `downloads`.
gamegen::TAddonArchive Downloaded(const TempFolder& downloads) {
    gamegen::TAddonArchive archive = gamegen::GoodAddonArchives().at(0);
    WriteBytes(downloads / archive.Name, archive.Bytes);
    return archive;
}

// Whether every file the archive installs stands in the game folder with its bytes.
bool InstallsAsTheArchiveSays(const fs::path& game, const gamegen::TAddonArchive& archive) {
    for (const auto& [file, bytes] : archive.Installs) {
        if (ReadBytes(ResolveGamePath(game, file)) != bytes) {
            return false;
        }
    }
    return true;
}

// A drag of `paths` from the file manager onto the window, dropped if the window takes it:
// whether it did.
bool DragAndDrop(QWidget& window, const std::vector<fs::path>& paths) {
    QList<QUrl> urls;
    for (const fs::path& path : paths) {
        urls << QUrl::fromLocalFile(QString::fromStdString(path.string()));
    }
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return true;
}

}  // namespace

class AddonInstallTest : public QObject {
    Q_OBJECT

  private slots:
    void removeAddonTakesTheMissionOutAndTheListLosesItsLine();
    void installAddonInstallsTheArchiveChosenAndTheListGainsAnUncheckedLine();
    void aZipArchiveDroppedOnTheWindowIsInstalledAfterThePreview();
    void aFolderChosenOrDroppedIsInstalledLikeAnArchive();
};

void AddonInstallTest::removeAddonTakesTheMissionOutAndTheListLosesItsLine() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const std::string target = "AddOns\\Missions\\" + session.State().Missions[1].FileName;
    QVERIFY(fs::exists(ResolveGamePath(session.Game.Path(), target)));
    QStringList expected = Texts(w.CLBMissions);
    expected.removeAt(MissionLine(1));

    session.Desktop.YesAnswer = true;
    session.Desktop.MenuChoice = QStringLiteral("RemoveMission");
    OpenContextMenu(w.CLBMissions, MissionLine(1));
    QCOMPARE(session.Desktop.Menus.size(), std::size_t{1});
    QCOMPARE(session.Desktop.Menus[0], QStringList{QStringLiteral("Remove add-on")});
    QCOMPARE(session.Desktop.Questions.size(), std::size_t{1});
    QVERIFY(session.Desktop.Messages.empty());
    QVERIFY(!fs::exists(ResolveGamePath(session.Game.Path(), target)));
    QCOMPARE(Texts(w.CLBMissions), expected);
}

void AddonInstallTest::installAddonInstallsTheArchiveChosenAndTheListGainsAnUncheckedLine() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    TempFolder downloads;
    const gamegen::TAddonArchive archive = Downloaded(downloads);
    session.Desktop.ArchiveAnswer = QString::fromStdString((downloads / archive.Name).string());
    session.Desktop.YesAnswer = true;
    const QStringList before = Texts(w.CLBSceneries);

    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("InstallAddon")), Qt::LeftButton);
    QCOMPARE(session.Desktop.Questions.size(), std::size_t{1});
    QVERIFY2(session.Desktop.Questions[0].Text.contains(QStringLiteral("Would install:")),
             qPrintable(session.Desktop.Questions[0].Text));
    QVERIFY(session.Desktop.Messages.empty());
    QVERIFY(InstallsAsTheArchiveSays(session.Game.Path(), archive));
    QCOMPARE(w.CLBSceneries->count(), before.size() + 1);
    int added = 0;
    for (int row = 0; row < w.CLBSceneries->count(); ++row) {
        if (!before.contains(w.CLBSceneries->item(row)->text())) {
            ++added;
            QCOMPARE(w.CLBSceneries->item(row)->checkState(), Qt::Unchecked);
        }
    }
    QCOMPARE(added, 1);
}

void AddonInstallTest::aZipArchiveDroppedOnTheWindowIsInstalledAfterThePreview() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    TempFolder downloads;
    const gamegen::TAddonArchive archive = Downloaded(downloads);
    WriteBytes(downloads / "readme.txt", "");
    session.Desktop.YesAnswer = true;
    const int sceneries = w.CLBSceneries->count();

    // What is no zip archive is not taken; the archive beside it is.
    QVERIFY(DragAndDrop(w, {downloads / "readme.txt", downloads / archive.Name}));
    QCOMPARE(session.Desktop.Questions.size(), std::size_t{1});
    QCOMPARE(w.CLBSceneries->count(), sceneries + 1);
    QVERIFY(InstallsAsTheArchiveSays(session.Game.Path(), archive));

    QVERIFY(!DragAndDrop(w, {downloads / "readme.txt"}));
    QCOMPARE(session.Desktop.Questions.size(), std::size_t{1});
}

// What a player unpacked by hand: chosen with "Install add-on from folder...", or dropped.
void AddonInstallTest::aFolderChosenOrDroppedIsInstalledLikeAnArchive() {
    TGuiSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    TempFolder downloads;
    const fs::path chosen = downloads / "Chosen";
    const fs::path dropped = downloads / "Dropped";
    WriteBytes(chosen / "Tundra/EditScenery.sc2", gamegen::SampleSceneryFile(7));
    WriteBytes(dropped / "Pack/Steppe/EditScenery.sc2", gamegen::SampleSceneryFile(8));
    session.Desktop.AddonFolderAnswer = QString::fromStdString(chosen.string());
    session.Desktop.YesAnswer = true;
    const int sceneries = w.CLBSceneries->count();
    const auto installed = [&session](const char* file) {
        return fs::exists(ResolveGamePath(session.Game.Path(), file));
    };

    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("InstallAddonFolder")),
                      Qt::LeftButton);
    QCOMPARE(session.Desktop.Questions.size(), std::size_t{1});
    QVERIFY(session.Desktop.Messages.empty());
    QVERIFY(installed("AddOns\\Sceneries\\Tundra\\EditScenery.sc2"));
    QCOMPARE(w.CLBSceneries->count(), sceneries + 1);

    QVERIFY(DragAndDrop(w, {dropped}));
    QCOMPARE(session.Desktop.Questions.size(), std::size_t{2});
    QVERIFY(session.Desktop.Messages.empty());
    QVERIFY(installed("AddOns\\Sceneries\\Steppe\\EditScenery.sc2"));
    QCOMPARE(w.CLBSceneries->count(), sceneries + 2);
}

}  // namespace zr9::test

ZR9_GUI_TEST_MAIN(zr9::test::AddonInstallTest)
#include "AddonInstallTest.moc"
