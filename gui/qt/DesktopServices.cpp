#include "gui/qt/DesktopServices.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include "desktop/AddonTexts.h"
#include "desktop/WindowTexts.h"
#include "gui/qt/Text.h"

namespace zr9::gui {

namespace {

bool StartDetached(const TProcessStart& start) {
    QProcess process;
    process.setProgram(start.Program);
    process.setArguments(start.Arguments);
    process.setWorkingDirectory(start.WorkingFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : start.Environment) {
        const qsizetype equals = entry.indexOf('=');
        environment.insert(entry.left(equals), entry.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

void ShowBox(QWidget* owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);  // names from files and folders are never markup
    // The OK button alone, without the picture some styles put on it.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Qt's own chooser, not the desktop's: only it can be told to show the hidden folders that
// Wine, Steam and Lutris keep their games in (~/.wine, ~/.steam, ~/.var).
QString AskForFolder(const QString& start) {
    QFileDialog dialog(nullptr, ToScreen(kFolderOfferCaption), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().constFirst()
               : QString();
}

QString AskForArchive(QWidget* owner) {
    return QFileDialog::getOpenFileName(owner, ToScreen(kInstallAddonCaption), QString(),
                                        QStringLiteral("Zip archives (*.zip *.ZIP)"));
}

QString AskForAddonFolder(QWidget* owner) {
    return QFileDialog::getExistingDirectory(owner, ToScreen(kInstallAddonCaption));
}

QAction* ShowContextMenu(QMenu& menu, const QPoint& at) {
    return menu.exec(at);
}

}  // namespace

TDesktopServices SystemDesktop() {
    return {.OpenUrl = QDesktopServices::openUrl,
            .StartProcess = StartDetached,
            .ShowMessageBox = ShowBox,
            .ChooseFolder = AskForFolder,
            .ChooseArchive = AskForArchive,
            .ChooseAddonFolder = AskForAddonFolder,
            .AskYesNo = AskYesNo,
            .ShowMenu = ShowContextMenu};
}

}  // namespace zr9::gui
