#include "gui/qt/FolderOfferDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "desktop/WindowTexts.h"
#include "gui/qt/Text.h"

namespace zr9::gui {

namespace {

QPushButton* Button(const char* name, const char* caption, const char* tip, QWidget* parent) {
    auto* button = new QPushButton(ToScreen(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(ToScreen(tip));
    return button;
}

}  // namespace

TFolderOfferDialog::TFolderOfferDialog(const TFolderOffer& offer,
                                       std::function<QString(const QString&)> browse)
    : browse_(std::move(browse)), browseStart_(QString::fromStdString(offer.BrowseStart)) {
    setObjectName(QStringLiteral("FolderOffer"));
    setWindowTitle(ToScreen(kFolderOfferCaption));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(ToScreen(offer.Prompt), this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    Folders = new QListWidget(this);
    Folders->setObjectName(QStringLiteral("Folders"));
    for (const std::string& folder : offer.Folders) {
        Folders->addItem(QString::fromStdString(folder));
    }
    Folders->setCurrentRow(offer.Preselected);
    // Long paths show whole: the list is as wide as the longest, up to the screen's width.
    Folders->setMinimumWidth(qMin(Folders->sizeHintForColumn(0) + 32, 900));
    Folders->setVisible(!offer.Folders.empty());
    layout->addWidget(Folders, 1);

    auto* buttons = new QDialogButtonBox(this);
    Start = Button("Start", kStartCaption, kStartTip, this);
    Browse = Button("Browse", kBrowseCaption, kBrowseTip, this);
    Cancel = Button("Cancel", kCancelCaption, kCancelTip, this);
    buttons->addButton(Start, QDialogButtonBox::AcceptRole);
    buttons->addButton(Browse, QDialogButtonBox::ActionRole);
    buttons->addButton(Cancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    const auto takePicked = [this] {
        if (Folders->currentItem() != nullptr) {
            Take(Folders->currentItem()->text());
        }
    };
    Start->setEnabled(Folders->currentItem() != nullptr);
    Start->setDefault(Folders->currentItem() != nullptr);
    Browse->setDefault(Folders->currentItem() == nullptr);
    connect(Folders, &QListWidget::currentRowChanged, Start,
            [this](int row) { Start->setEnabled(row >= 0); });
    connect(Folders, &QListWidget::itemActivated, this, takePicked);
    connect(Start, &QPushButton::clicked, this, takePicked);
    connect(Browse, &QPushButton::clicked, this, [this] {
        const QString chosen = browse_(browseStart_);
        if (!chosen.isEmpty()) {
            Take(chosen);
        }
    });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFolderOfferDialog::Take(const QString& folder) {
    picked_ = folder;
    accept();
}

QString OfferGameFolders(const TFolderOffer& offer,
                         const std::function<QString(const QString&)>& browse) {
    TFolderOfferDialog dialog(offer, browse);
    return dialog.exec() == QDialog::Accepted ? dialog.Picked() : QString();
}

}  // namespace zr9::gui
