#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QStringList>

namespace zr9::gui {

// An info box of the main window: one row per detail, its caption on the left and its value
// on the right. Each value label is named after its row, so that tests and accessibility
// tools find it. Values read "nil" until something is picked; a "Comment" row wraps its
// text in a narrow column.
class InfoBox final : public QGroupBox {
  public:
    InfoBox(const QString& objectName, const QString& title, const QStringList& rows,
            QWidget* parent);

    // The label that shows the value of a row; nullptr for a row the box does not have.
    QLabel* Value(const QString& row) const;
};

}  // namespace zr9::gui
