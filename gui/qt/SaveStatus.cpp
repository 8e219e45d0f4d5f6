#include "gui/qt/SaveStatus.h"

#include <QStringList>

#include "gui/qt/Text.h"

namespace zr9::gui {

void ShowSaveStatus(TForm1& form, const DesktopSession& session) {
    form.SaveStatusLine->setText(ToScreen(session.StatusLine()));
    QStringList files;
    for (const std::string& file : session.FilesWritten()) {
        files.push_back(ToScreen(file));
    }
    form.SaveStatusLine->setToolTip(files.isEmpty() ? QString()
                                                    : QStringLiteral("Files written:\n") +
                                                          files.join(QLatin1Char('\n')));
}

}  // namespace zr9::gui
