#include "gui/qt/Entry.h"

#include <QCommandLineParser>
#include <QFontDatabase>

#include "app/Startup.h"
#include "gui/qt/CloseOnTerminationRequest.h"
#include "gui/qt/DesktopProgram.h"
#include "gui/qt/FolderChoice.h"
#include "gui/qt/Pictures.h"
#include "gui/qt/QtPaths.h"

namespace zr9::gui {

namespace {

// The folder to start in; nothing when the user cancelled the folder dialog.
std::optional<std::filesystem::path> StartFolder(const QStringList& arguments,
                                                 const TDesktopServices& desktop) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ZR9 Manager: add-ons for Zyrax 9"));
    parser.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("C"),
                                    QStringLiteral("Start in the game folder DIR."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption choose(QStringLiteral("choose-folder"),
                                    QStringLiteral("Ask for the game folder first."));
    parser.addOption(folder);
    parser.addOption(choose);
    parser.process(arguments);
    if (parser.isSet(choose)) {
        return ChooseGameFolder(desktop);
    }
    // The start-up enters the folder as given (an empty path: the current one) and reports a
    // folder it cannot enter, such as a current folder that was deleted.
    if (parser.isSet(folder)) {
        return PathFromQt(parser.value(folder));
    }
    return std::filesystem::path();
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

int RunDesktopProgram(const QStringList& arguments, const TDesktopServices& desktop) {
    const std::optional<std::filesystem::path> folder = StartFolder(arguments, desktop);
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
