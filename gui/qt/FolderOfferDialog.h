#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <functional>

#include "desktop/FolderChoice.h"

namespace zr9::gui {

// The offer of the game folders found, one a line, with "Browse…" for a folder not in the
// list. "Start" (or a double click on a line) takes the line picked; "Browse…" takes what the
// chooser answers, unless the player cancels it.
class TFolderOfferDialog final : public QDialog {
  public:
    // `browse`: the folder chooser, opened at a folder (empty: cancelled).
    TFolderOfferDialog(const TFolderOffer& offer, std::function<QString(const QString&)> browse);

    // The folder taken, once the dialog was accepted.
    QString Picked() const { return picked_; }

    QListWidget* Folders = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* Browse = nullptr;
    QPushButton* Cancel = nullptr;

  private:
    void Take(const QString& folder);

    std::function<QString(const QString&)> browse_;
    QString browseStart_;
    QString picked_;
};

// Shows the offer until the player takes a folder or cancels: the folder, or empty.
QString OfferGameFolders(const TFolderOffer& offer,
                         const std::function<QString(const QString&)>& browse);

}  // namespace zr9::gui
