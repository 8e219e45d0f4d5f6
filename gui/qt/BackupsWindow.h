#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <vector>

#include "desktop/BackupTexts.h"

namespace zr9::gui {

// The backups window: the backups in columns, the note on the picked one, "Restore" and
// "Close". It keeps the main window from taking clicks while it is open; closing it only hides
// it. What it lists and says comes whole from the shell.
class TBackupsForm final : public QWidget {
  public:
    explicit TBackupsForm(QWidget* owner);

    // Runs with the picked line when "Restore" is clicked, if set.
    std::function<void(int line)> OnRestore;

    // Shows `content`, the line picked before picked again where there still is one.
    void Show(const TBackupsContent& content);

    QTreeWidget* BackupList = nullptr;
    QLabel* BackupNote = nullptr;
    QPushButton* Restore = nullptr;
    QPushButton* Close = nullptr;

  private:
    // The note and the Restore button follow the picked line.
    void ShowPicked();

    TBackupsContent content_;
};

}  // namespace zr9::gui
