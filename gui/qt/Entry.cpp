#include "gui/qt/Entry.h"

#include <QSettings>
#include <optional>

#include "common/Version.h"
#include "desktop/FolderChoice.h"
#include "gui/qt/CloseOnTerminationRequest.h"
#include "gui/qt/DesktopProgram.h"
#include "gui/qt/FolderOfferDialog.h"
#include "gui/qt/LayoutScale.h"
#include "gui/qt/Pictures.h"
#include "gui/qt/Text.h"

namespace zr9::gui {

namespace {

const QString kLastGameFolder = QStringLiteral("LastGameFolder");

// The folder that started up last, in the user's settings.
TFolderMemory SettingsMemory() {
    return {[] { return QSettings().value(kLastGameFolder).toString().toStdString(); },
            [](const std::string& folder) {
                QSettings().setValue(kLastGameFolder, QString::fromStdString(folder));
            }};
}

}  // namespace

void SetUpApplication() {
    // The window system knows the tool by its program's name, like its menu entry. A display
    // name would be appended to every caption, so the title stays in the main caption.
    QApplication::setApplicationName(QStringLiteral("zr9man"));
    QApplication::setApplicationVersion(QLatin1String(kVersionText));
    QApplication::setOrganizationName(QStringLiteral("zr9man"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon(64))));
    // The desktop's style and palette stand as the player chose them; only the font follows
    // the layout's, in proportion to the desktop's.
    QApplication::setFont(WindowFont(QApplication::font()));
}

int RunDesktopProgram(const TStartRequest& request, const TDesktopServices& desktop) {
    if (const auto answer = AnswerWithoutWindows(request)) {
        return PrintStartAnswer(*answer);
    }
    SystemClock clock;
    // A start-up that failed in a folder the player picked leaves its windows behind before
    // the next pick.
    std::optional<DesktopProgram> program;
    const TFolderChoiceWindows windows{
        [&desktop](const TFolderOffer& offer) {
            return OfferGameFolders(offer, desktop.ChooseFolder).toStdString();
        },
        [&desktop](const std::string& text, const std::string& caption) {
            desktop.ShowMessageBox(nullptr, Utf8MessageToScreen(text), ToScreen(caption));
        }};
    const TStartOutcome outcome =
        StartInGameFolder(request, SettingsMemory(), windows, DiscoveryEnvironmentOfProcess(),
                          [&](const std::filesystem::path& folder) {
                              program.reset();
                              program.emplace(desktop, clock);
                              return program->Start(folder);
                          });
    if (outcome != TStartOutcome::Started) {
        return outcome == TStartOutcome::Cancelled ? 0 : 1;
    }
    // Only now is there a selection to remember; a request to end during the start-up ends
    // the tool on the spot, as it always did.
    const CloseOnTerminationRequest closer(program->MainWindow());
    return QApplication::exec();
}

}  // namespace zr9::gui
