#include "gui/qt/InfoBox.h"

#include <QGridLayout>
#include <QHelpEvent>
#include <QToolTip>

#include "desktop/WindowTexts.h"
#include "gui/qt/CommentView.h"
#include "gui/qt/ElidedLabel.h"
#include "gui/qt/LayoutScale.h"
#include "gui/qt/Text.h"

namespace zr9::gui {

namespace {

// The comment's room: longer comments scroll within it.
constexpr int kCommentLines = 3;
// The style draws the title inside the frame, a few pixels in from either edge.
constexpr int kTitleInset = 8;

}  // namespace

InfoBox::InfoBox(const QString& objectName, TInfoBox box, QWidget* parent)
    : QGroupBox(ToScreen(InfoBoxText(box).Title), parent), title_(title()) {
    setObjectName(objectName);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    // Captions and values at the top of their row, whatever its height, share a baseline.
    const Qt::Alignment top = Qt::AlignLeft | Qt::AlignTop;
    const std::vector<std::string_view>& rows = InfoBoxText(box).Rows;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const std::string_view name = rows[static_cast<std::size_t>(row)];
        auto* caption = new QLabel(ToScreen(name), this);
        caption->setAlignment(top);
        grid->addWidget(caption, row, 0);
        QLabel* value = nullptr;
        if (name == kCommentRow) {
            auto* comment = new CommentView(LayoutPixels(this, kCommentWidth), kCommentLines, this);
            value = comment->Text();
            value->setText(QString(29, QLatin1Char('x')));
            // Aligned in its cell, the fixed column leaves the value column free to grow.
            grid->addWidget(comment, row, 1, top);
        } else {
            value = new ElidedLabel(this);
            value->setText(ToScreen(kInitialValue));
            grid->addWidget(value, row, 1);
        }
        value->setObjectName(ToScreen(name));
        value->setTextFormat(Qt::PlainText);  // add-on texts are never markup
        value->setAlignment(top);
    }
    // Values take the width beside their captions; a taller box leaves its room below.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(static_cast<int>(rows.size()), 1);
}

QLabel* InfoBox::Value(const QString& row) const {
    return findChild<QLabel*>(row);
}

void InfoBox::SetTitle(const QString& title) {
    title_ = title;
    ShowTitle();
}

void InfoBox::ShowTitle() {
    // Styles such as Fusion draw the title in bold: measure it so.
    QFont bold = font();
    bold.setBold(true);
    const QString shown =
        QFontMetrics(bold).elidedText(title_, Qt::ElideRight, width() - 2 * kTitleInset);
    titleElided_ = shown != title_;
    // A single ampersand would mark a keyboard accelerator.
    setTitle(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void InfoBox::resizeEvent(QResizeEvent* event) {
    ShowTitle();
    QGroupBox::resizeEvent(event);
}

bool InfoBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && IsTitleElided()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (help->pos().y() < contentsRect().top()) {
            QToolTip::showText(help->globalPos(), title_, this);
            return true;
        }
    }
    return QGroupBox::event(event);
}

}  // namespace zr9::gui
