#include "gui/qt/Entry.h"

#include <QFontDatabase>
#include <QSettings>

#include "common/Version.h"
#include "desktop/FolderChoice.h"
#include "gui/qt/CloseOnTerminationRequest.h"
#include "gui/qt/DesktopProgram.h"
#include "gui/qt/Pictures.h"

namespace zr9::gui {

namespace {

const QString kLastGameFolder = QStringLiteral("LastGameFolder");

// The folder picked last, in the user's settings.
TFolderMemory SettingsMemory() {
    return {[] { return QSettings().value(kLastGameFolder).toString().toStdString(); },
            [](const std::string& folder) {
                QSettings().setValue(kLastGameFolder, QString::fromStdString(folder));
            }};
}

}  // namespace

void SetUpApplication(QApplication& application) {
    // The window system knows the tool by its program's name, like its menu entry. A display
    // name would be appended to every caption, so the title stays in the main caption.
    QApplication::setApplicationName(QStringLiteral("zr9man"));
    QApplication::setApplicationVersion(QLatin1String(kVersionText));
    QApplication::setOrganizationName(QStringLiteral("zr9man"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon(64))));
    // Message boxes carry their OK button alone, without a picture on it.
    application.setStyleSheet(
        QStringLiteral("QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }"));
    // The windows were laid out for MS Sans Serif at 8 points; elsewhere the desktop's own
    // font at that size.
    QFont font = QApplication::font();
    if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))) {
        font.setFamily(QStringLiteral("MS Sans Serif"));
    }
    font.setPointSize(8);
    QApplication::setFont(font);
}

int RunDesktopProgram(const TStartRequest& request, const TDesktopServices& desktop) {
    if (const auto answer = AnswerWithoutWindows(request)) {
        return PrintStartAnswer(*answer);
    }
    const std::optional<std::filesystem::path> folder =
        StartFolder(request, SettingsMemory(), [&desktop](const std::string& start) {
            return desktop.ChooseFolder(QString::fromStdString(start)).toStdString();
        });
    if (!folder) {
        return 0;
    }
    SystemClock clock;
    DesktopProgram program(desktop, clock);
    if (!program.Start(*folder)) {
        return 1;
    }
    // Only now is there a selection to remember; a request to end during the start-up ends
    // the tool on the spot, as it always did.
    const CloseOnTerminationRequest closer(program.MainWindow());
    return QApplication::exec();
}

}  // namespace zr9::gui
