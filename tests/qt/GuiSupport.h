#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/qt/DesktopProgram.h"
#include "gui/qt/Entry.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::test {

// The desktop as the tests see it: what it was asked to open and start, and what was shown.
struct TRecordedDesktop {
    struct TMessage {
        QString Text;
        QString Caption;
        QWidget* Owner = nullptr;
    };
    std::vector<QUrl> Opened;
    std::vector<gui::TProcessStart> Started;
    std::vector<TMessage> Messages;
    bool RefuseStarts = false;  // the desktop opens nothing and no program starts
    QString FolderAnswer;       // what the folder dialog answers; empty: cancelled
    std::vector<QString> FolderDialogStarts;
    QString ArchiveAnswer;      // what the archive chooser answers; empty: cancelled
    QString AddonFolderAnswer;  // what the add-on folder chooser answers; empty: cancelled
    std::vector<TMessage> Questions;
    bool YesAnswer = false;  // what every question is answered
    // The menus shown, by the captions of their items; the item named MenuChoice is chosen.
    std::vector<QStringList> Menus;
    QString MenuChoice;

    gui::TDesktopServices Services() {
        return {[this](const QUrl& url) {
                    Opened.push_back(url);
                    return !RefuseStarts;
                },
                [this](const gui::TProcessStart& start) {
                    Started.push_back(start);
                    return !RefuseStarts;
                },
                [this](QWidget* owner, const QString& text, const QString& caption) {
                    Messages.push_back({text, caption, owner});
                },
                [this](const QString& start) {
                    FolderDialogStarts.push_back(start);
                    return FolderAnswer;
                },
                [this](QWidget*) { return ArchiveAnswer; },
                [this](QWidget*) { return AddonFolderAnswer; },
                [this](QWidget* owner, const QString& text, const QString& caption) {
                    Questions.push_back({text, caption, owner});
                    return YesAnswer;
                },
                [this](QMenu& menu, const QPoint&) -> QAction* {
                    QStringList captions;
                    QAction* chosen = nullptr;
                    for (QAction* item : menu.actions()) {
                        captions << item->text();
                        if (item->objectName() == MenuChoice && item->isEnabled()) {
                            chosen = item;
                        }
                    }
                    Menus.push_back(captions);
                    return chosen;
                }};
    }
};

// While one lives, PATH names only a fresh folder holding the programs given, as empty
// executable files.
class TProgramsOnPath {
  public:
    explicit TProgramsOnPath(std::initializer_list<std::string_view> programs)
        : saved_(qgetenv("PATH")) {
        for (const std::string_view program : programs) {
            WriteBytes(folder_ / program, "");
            std::filesystem::permissions(folder_ / program, std::filesystem::perms::owner_all);
        }
        qputenv("PATH", QByteArray::fromStdString(folder_.Path().string()));
    }
    TProgramsOnPath(const TProgramsOnPath&) = delete;
    TProgramsOnPath& operator=(const TProgramsOnPath&) = delete;
    ~TProgramsOnPath() { qputenv("PATH", saved_); }

    std::filesystem::path operator/(std::string_view program) const { return folder_ / program; }

  private:
    TempFolder folder_;
    QByteArray saved_;
};

// Marks `folder` as a Wine prefix of its own.
inline void MakeWinePrefix(const std::filesystem::path& folder) {
    WriteBytes(folder / "system.reg", "");
    std::filesystem::create_directories(folder / "drive_c");
}

// The desktop program started on a generated game folder, its main window shown.
struct TGuiSession {
    explicit TGuiSession(const gamegen::TGameFolderOptions& options = gamegen::DemoPreset())
        : Content(gamegen::MakeGameFolderContent(options)) {
        gamegen::GenerateGameFolder(Game.Path(), options);
    }

    bool Start() {
        Program = std::make_unique<gui::DesktopProgram>(Services, Clock);
        const bool started = Program->Start(Game.Path());
        if (started) {
            static_cast<void>(QTest::qWaitForWindowExposed(&Window()));
        }
        return started;
    }

    gui::TForm1& Window() { return Program->MainWindow(); }
    const TState& State() { return Program->State(); }

    TempFolder Game;
    gamegen::TGameFolderContent Content;
    TRecordedDesktop Desktop;
    gui::TDesktopServices Services = Desktop.Services();
    FixedClock Clock{{2024, 5, 17, 21, 4, 9}};
    std::unique_ptr<gui::DesktopProgram> Program;
};

// A real click on the check box of a line, where the style draws it.
inline void ClickCheckBox(QListWidget* list, int row) {
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(list->item(row));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

// The player opens the context menu of a line, as a right click does.
inline void OpenContextMenu(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
}

// A real click on the text of a line.
inline void ClickLine(QListWidget* list, int row) {
    const QRect line = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(line.right() - 4, line.center().y()));
}

}  // namespace zr9::test

// The main of a window test: the application set up as the program sets it up.
#define ZR9_GUI_TEST_MAIN(TestClass)            \
    int main(int argc, char** argv) {           \
        QApplication application(argc, argv);   \
        zr9::gui::SetUpApplication();           \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
