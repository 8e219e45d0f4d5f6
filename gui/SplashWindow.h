#pragma once

#include <QPixmap>
#include <QWidget>

#include "gui/ElidedLabel.h"

namespace zr9::gui {

// The splash shown while the start-up scans: a picture with the version line, the phase line
// and, beside it while a scan runs, the item line, clear of the picture's credit. Borderless and
// above other windows.
class TForm2 final : public QWidget {
  public:
    TForm2();

    // Whether the splash stays above other windows (not while a message box is up, so that
    // the box is never hidden behind it).
    void SetStaysOnTop(bool onTop);

    // Each line ends in "…" where its text would run past its room.
    ElidedLabel* Label1 = nullptr;
    ElidedLabel* Label2 = nullptr;
    ElidedLabel* Label3 = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void PlaceCredit();

    QPixmap picture_;
    ElidedLabel* credit_ = nullptr;
};

}  // namespace zr9::gui
