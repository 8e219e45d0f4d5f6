#pragma once

#include <QLabel>

namespace zr9::gui {

// A label of a fixed width whose text wraps between words, and inside a word too long for
// a line (a web address in an add-on's comment), so that nothing is cut off at its edge.
class WrappingLabel final : public QLabel {
  public:
    WrappingLabel(int width, QWidget* parent);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zr9::gui
