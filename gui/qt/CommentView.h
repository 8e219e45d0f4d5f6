#pragma once

#include <QScrollArea>

#include "gui/qt/WrappingLabel.h"

namespace zr9::gui {

// The comment of an info box: its text wraps in a narrow column and scrolls within a room of
// a few lines, so that a long comment takes no height from the lists beside it, and the page
// keeps still while comments of different lengths are shown.
class CommentView final : public QScrollArea {
  public:
    // `width` holds the text and, beside it, the room for a scroll bar.
    CommentView(int width, int lines, QWidget* parent);

    WrappingLabel* Text() const { return text_; }

  private:
    WrappingLabel* text_;
};

}  // namespace zr9::gui
