#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace zr9::gui {

// A program started apart from the tool, which does not wait for it.
struct TProcessStart {
    QString Program;
    QStringList Arguments;
    QString WorkingFolder;
    QStringList Environment;  // "NAME=value" entries added to the tool's own environment
    bool operator==(const TProcessStart&) const = default;
};

// What the windows ask of the desktop. The tests put recorders in their place, so that no
// browser opens, no game starts and no modal box waits for a click.
struct TDesktopServices {
    // The desktop's "open" for a web page or a file; false when the desktop refused it.
    std::function<bool(const QUrl&)> OpenUrl;
    // False when the program could not be started.
    std::function<bool(const TProcessStart&)> StartProcess;
    // A modal box with an OK button and no icon, owned by `owner`.
    std::function<void(QWidget* owner, const QString& text, const QString& caption)> ShowMessageBox;
    // The folder dialog, opened at `start`; empty when the user cancels.
    std::function<QString(const QString& start)> ChooseFolder;
    // The file chooser for a zip archive; empty when the user cancels.
    std::function<QString(QWidget* owner)> ChooseArchive;
    // The folder chooser for add-ons unpacked by hand; empty when the user cancels.
    std::function<QString(QWidget* owner)> ChooseAddonFolder;
    // A modal question with Yes and No, No the default, owned by `owner`: true for Yes.
    std::function<bool(QWidget* owner, const QString& text, const QString& caption)> AskYesNo;
    // A context menu at `at` (on the screen), until the player chooses or leaves it: the
    // action chosen, or nullptr.
    std::function<QAction*(QMenu& menu, const QPoint& at)> ShowMenu;
};

// The real desktop.
TDesktopServices SystemDesktop();

}  // namespace zr9::gui
