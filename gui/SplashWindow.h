#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace zr9::gui {

// The splash shown while the start-up scans: a picture with the version line, the phase line
// and, beside it while a scan runs, the item line. Borderless and above other windows.
class TForm2 final : public QWidget {
  public:
    TForm2();

    // Whether the splash stays above other windows (not while a message box is up, so that
    // the box is never hidden behind it).
    void SetStaysOnTop(bool onTop);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

}  // namespace zr9::gui
