#pragma once

#include <QLabel>

namespace zr9::gui {

// A one-line label that ends a text too long for its width with "…" and shows the whole text
// as its tooltip. It never asks the layout for the text's width: a long add-on name takes the
// room there is and pushes nothing aside.
class ElidedLabel final : public QLabel {
  public:
    explicit ElidedLabel(QWidget* parent);

    // The text as drawn: the whole text, or its start and "…".
    QString ShownText() const;
    bool IsElided() const { return ShownText() != text(); }

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

}  // namespace zr9::gui
