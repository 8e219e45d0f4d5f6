#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include "gui/qt/ElidedLabel.h"

namespace zr9::gui {

// The splash shown while the start-up scans: a picture with the version line, the phase line
// and, beside it while a scan runs, the item line, clear of the picture's credit. Borderless and
// above other windows. The start-up runs before the event loop, so the splash puts each change
// on screen itself.
class TForm2 final : public QWidget {
  public:
    TForm2();

    // Shows the splash with `versionLine`, on screen at once.
    void Open(const QString& versionLine);
    // The phase line, on screen at once.
    void ShowPhase(const QString& text);
    // The item line always holds the latest item, and is on screen at once when it appears. A
    // scan passes many items a frame, so after that the screen follows at most once a frame: at
    // the catalogue's limits a repaint for each of its 2,300 items took a fifth of the launch.
    void ShowItem(const QString& text);
    void HideItem();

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
    void PutOnScreen(QWidget* part);

    QElapsedTimer lastPut_;  // since the splash last put a change on screen
    QPixmap picture_;
    ElidedLabel* credit_ = nullptr;
};

}  // namespace zr9::gui
