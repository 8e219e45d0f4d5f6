#include "gui/InfoBox.h"

#include <QGridLayout>

#include "gui/WrappingLabel.h"

namespace zr9::gui {

namespace {

const QString kComment = QStringLiteral("Comment");
constexpr int kCommentWidth = 145;

}  // namespace

InfoBox::InfoBox(const QString& objectName, const QString& title, const QStringList& rows,
                 QWidget* parent)
    : QGroupBox(title, parent) {
    setObjectName(objectName);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    for (int row = 0; row < rows.size(); ++row) {
        auto* caption = new QLabel(rows[row], this);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const bool comment = rows[row] == kComment;
        QLabel* value = comment ? new WrappingLabel(kCommentWidth, this) : new QLabel(this);
        value->setObjectName(rows[row]);
        value->setTextFormat(Qt::PlainText);  // add-on texts are never markup
        value->setText(comment ? QString(29, QLatin1Char('x')) : QStringLiteral("nil"));
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
    }
    grid->setColumnStretch(1, 1);
}

QLabel* InfoBox::Value(const QString& row) const {
    return findChild<QLabel*>(row, Qt::FindDirectChildrenOnly);
}

}  // namespace zr9::gui
