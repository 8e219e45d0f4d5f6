#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QStringList>

#include "view/View.h"

namespace zr9::gui {

// An info box of the main window, titled and with the rows the shell gives it
// (desktop/WindowTexts.h): one row per detail, its caption on the left and its value
// beside it, the two on one baseline. Each value label is named after its row, so that tests
// and accessibility tools find it. Values read "nil" until something is picked; a value too
// long for the box ends in "…" and shows itself whole as a tooltip. A "Comment" row wraps its
// text in a narrow column and scrolls. A title too long for the box is shortened the same
// way, and shows itself whole as the tooltip of the title.
class InfoBox final : public QGroupBox {
  public:
    InfoBox(const QString& objectName, TInfoBox box, QWidget* parent);

    // The label that shows the value of a row; nullptr for a row the box does not have.
    QLabel* Value(const QString& row) const;

    // The title as given (ampersands shown as they are), whatever of it the box shows.
    void SetTitle(const QString& title);
    const QString& Title() const { return title_; }
    bool IsTitleElided() const { return titleElided_; }

    // The box asks for the room of its rows, never for that of a long title.
    QSize minimumSizeHint() const override { return QWidget::minimumSizeHint(); }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void ShowTitle();

    QString title_;
    bool titleElided_ = false;
};

}  // namespace zr9::gui
