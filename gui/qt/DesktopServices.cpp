#include "gui/qt/DesktopServices.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>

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
    box.exec();
}

bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString AskForFolder(const QString& start) {
    return QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Choose the Zyrax 9 folder"),
                                             start);
}

QAction* ShowContextMenu(QMenu& menu, const QPoint& at) {
    return menu.exec(at);
}

}  // namespace

TDesktopServices SystemDesktop() {
    return {
        QDesktopServices::openUrl, StartDetached, ShowBox, AskForFolder, AskYesNo, ShowContextMenu};
}

}  // namespace zr9::gui
