#include "gui/qt/BackupsWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/qt/Text.h"

namespace zr9::gui {

TBackupsForm::TBackupsForm(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("BackupsForm"));
    setWindowModality(Qt::WindowModal);
    resize(kBackupsClientWidth, kBackupsClientHeight);

    BackupList = new QTreeWidget(this);
    BackupList->setObjectName(QStringLiteral("BackupList"));
    BackupList->setRootIsDecorated(false);
    BackupList->setUniformRowHeights(true);
    BackupList->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList titles;
    for (const char* title : kBackupColumns) {
        titles << ToScreen(title);
    }
    BackupList->setHeaderLabels(titles);
    BackupList->header()->setStretchLastSection(true);

    BackupNote = new QLabel(this);
    BackupNote->setObjectName(QStringLiteral("BackupNote"));
    BackupNote->setTextFormat(Qt::PlainText);  // names from folders are never markup
    BackupNote->setWordWrap(true);

    Restore = new QPushButton(ToScreen(kRestoreButtonCaption), this);
    Restore->setObjectName(QStringLiteral("Restore"));
    Restore->setToolTip(ToScreen(kRestoreButtonTip));
    Close = new QPushButton(ToScreen(kCloseButtonCaption), this);
    Close->setObjectName(QStringLiteral("Close"));
    Close->setToolTip(ToScreen(kCloseButtonTip));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Restore);
    buttons->addWidget(Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BackupList, 1);
    layout->addWidget(BackupNote);
    layout->addLayout(buttons);

    connect(BackupList, &QTreeWidget::itemSelectionChanged, this, [this] { ShowPicked(); });
    connect(Restore, &QPushButton::clicked, this, [this] {
        const QModelIndex picked = BackupList->currentIndex();
        if (OnRestore && picked.isValid() && Restore->isEnabled()) {
            OnRestore(picked.row());
        }
    });
    connect(Close, &QPushButton::clicked, this, &QWidget::hide);
}

void TBackupsForm::Show(const TBackupsContent& content) {
    const int picked =
        BackupList->currentIndex().isValid() && isVisible() ? BackupList->currentIndex().row() : -1;
    content_ = content;
    setWindowTitle(ToScreen(content_.Title));
    {
        const QSignalBlocker blocker(BackupList);
        BackupList->clear();
        for (const TBackupLine& line : content_.Lines) {
            QStringList cells;
            for (const std::string& cell : line.Cells) {
                cells << ToScreen(cell);
            }
            BackupList->addTopLevelItem(new QTreeWidgetItem(cells));
        }
        if (picked >= 0 && picked < BackupList->topLevelItemCount()) {
            BackupList->setCurrentItem(BackupList->topLevelItem(picked));
        }
    }
    for (int column = 0; column + 1 < BackupList->columnCount(); ++column) {
        BackupList->resizeColumnToContents(column);
    }
    ShowPicked();
    show();
    raise();
    activateWindow();
}

void TBackupsForm::ShowPicked() {
    const QModelIndex picked = BackupList->currentIndex();
    const bool any = picked.isValid() && BackupList->currentItem()->isSelected() &&
                     picked.row() < static_cast<int>(content_.Lines.size());
    const TBackupLine* line =
        any ? &content_.Lines[static_cast<std::size_t>(picked.row())] : nullptr;
    BackupNote->setText(ToScreen(line != nullptr ? line->Note : content_.Note));
    Restore->setEnabled(line != nullptr && line->Restorable);
}

}  // namespace zr9::gui
