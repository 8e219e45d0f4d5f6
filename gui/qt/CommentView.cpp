#include "gui/qt/CommentView.h"

#include <QScrollBar>
#include <QStyle>

namespace zr9::gui {

CommentView::CommentView(int width, int lines, QWidget* parent)
    : QScrollArea(parent),
      // The text keeps clear of the scroll bar's room, so that it wraps the same with it.
      text_(new WrappingLabel(
          width - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), this)) {
    setFrameShape(QFrame::NoFrame);
    // A value to read, as the others: Tab passes it by, as it passes the comment on Windows.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The text grows to its wrapped height; the room stays.
    setWidgetResizable(true);
    setWidget(text_);
    // On the box's own background, as the other values.
    viewport()->setAutoFillBackground(false);
    text_->setAutoFillBackground(false);
    setFixedSize(width, lines * text_->fontMetrics().lineSpacing());
}

}  // namespace zr9::gui
