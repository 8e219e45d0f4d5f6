#include "gui/qt/QtView.h"

#include <QApplication>
#include <QSignalBlocker>

#include "common/Error.h"
#include "gui/qt/CloseOnTerminationRequest.h"
#include "gui/qt/GameStarter.h"
#include "gui/qt/KeyboardAccess.h"
#include "gui/qt/Text.h"
#include "state/ListLines.h"

namespace zr9::gui {

namespace {

// The whole Windows-1252 text of a line, beside what the screen shows.
constexpr int kLineRole = Qt::UserRole;

QVariant LineData(const std::string& text) {
    return QByteArray::fromStdString(text);
}

// The picked line of a list, or -1 when none is.
int PickedLineOf(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

}  // namespace

QtView::QtView(TForm1& form1, TAboutForm& about, TBackupsForm& backups, TForm2* splash,
               const TDesktopServices& desktop)
    : form1_(form1), about_(about), backups_(backups), splash_(splash), desktop_(desktop) {}

void QtView::HideMainWindow() {
    form1_.hide();
}

void QtView::SetMainCaption(const std::string& text) {
    form1_.setWindowTitle(ToScreen(text));
}

void QtView::ShowSplash(const std::string& text) {
    if (splash_ != nullptr) {
        splash_->Open(ToScreen(text));
    }
}

void QtView::SetScanPhase(const std::string& text) {
    if (splash_ != nullptr) {
        splash_->ShowPhase(ToScreen(text));
    }
}

void QtView::SetScanItem(const std::string& text) {
    if (splash_ != nullptr) {
        splash_->ShowItem(ToScreen(text));
    }
}

void QtView::HideScanItem() {
    if (splash_ != nullptr) {
        splash_->HideItem();
    }
}

QWidget* QtView::BoxOwner() const {
    // During the start-up the splash is what the player sees; the main window is hidden.
    if (splash_ != nullptr && splash_->isVisible()) {
        return splash_;
    }
    return &form1_;
}

void QtView::ShowBox(const QString& text, const QString& caption) {
    const FocusReturn focus;
    desktop_.ShowMessageBox(BoxOwner(), text, caption);
}

void QtView::ShowBox(const std::string& text, const std::string& caption) {
    ShowBox(MessageToScreen(text), MessageToScreen(caption));
}

void QtView::ShowScanMessage(const std::string& text, const std::string& caption) {
    if (splash_ == nullptr) {
        ShowBox(text, caption);
        return;
    }
    splash_->SetStaysOnTop(false);
    ShowBox(text, caption);
    if (splash_ != nullptr) {
        splash_->SetStaysOnTop(true);
    }
}

void QtView::CloseSplash() {
    delete splash_.data();
}

void QtView::SetScriptOptionGroupVisible(bool visible) {
    form1_.GB143->setVisible(visible);
}

void QtView::ShowMainWindow() {
    form1_.show();
}

void QtView::WarnAndClose(const std::string& text, const std::string& caption) {
    ShowBox(text, caption);
    form1_.close();
}

void QtView::ShowMessage(const std::string& text, const std::string& caption) {
    ShowBox(text, caption);
}

// The question of the core (the close) and of the shell (a restore) alike; owned by the
// backups window while it is open.
bool QtView::AskYesNo(const std::string& text, const std::string& caption) {
    QWidget* owner = backups_.isVisible() ? static_cast<QWidget*>(&backups_) : BoxOwner();
    return !CloseOnTerminationRequest::Requested() &&
           desktop_.AskYesNo(owner, LinesToScreen(text), MessageToScreen(caption));
}

std::optional<std::string> QtView::Chosen(
    const std::function<QString(QWidget* owner)>& chooser) const {
    const QString chosen = chooser ? chooser(BoxOwner()) : QString();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.toStdString();
}

std::optional<std::string> QtView::ChooseAddonArchive() {
    return Chosen(desktop_.ChooseArchive);
}

std::optional<std::string> QtView::ChooseAddonFolder() {
    return Chosen(desktop_.ChooseAddonFolder);
}

void QtView::ShowError(const Error& error) {
    // The report is UTF-8 already: it names files as the file system spells them.
    ShowBox(Utf8MessageToScreen(error.what()), ToScreen(kMessageBoxCaption));
}

QListWidget* QtView::Lines(TListId list) const {
    if (QListWidget* lines = form1_.ListBox(list)) {
        return lines;
    }
    throw RangeCheckError().WithDetail("the drop-down list CBCars is no list box");
}

int QtView::LineCount(TListId list) const {
    return list == TListId::CBCars ? form1_.CBCars->count() : Lines(list)->count();
}

QListWidgetItem* QtView::Item(TListId list, int position) const {
    QListWidgetItem* item = Lines(list)->item(position);
    if (item == nullptr) {
        throw RangeCheckError();
    }
    return item;
}

void QtView::AppendLine(TListId list, const std::string& text) {
    const QString shown = ToScreen(VisiblePart(text));
    if (list == TListId::CBCars) {
        const QSignalBlocker blocker(form1_.CBCars);
        form1_.CBCars->addItem(shown, LineData(text));
        return;
    }
    QListWidget* lines = Lines(list);
    const QSignalBlocker blocker(lines);
    auto* item = new QListWidgetItem(shown);
    item->setData(kLineRole, LineData(text));
    if (list == TListId::CLBProfiles || list == TListId::CLBSceneries ||
        list == TListId::CLBMissions) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    lines->addItem(item);
}

void QtView::SetChecked(TListId list, int position, bool checked) {
    QListWidgetItem* item = Item(list, position);
    const QSignalBlocker blocker(Lines(list));
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void QtView::SetGrayedAndDisabled(TListId list, int position) {
    QListWidgetItem* item = Item(list, position);
    const QSignalBlocker blocker(Lines(list));
    // Still selectable, to show its details, but its mark cannot be toggled.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(Qt::PartiallyChecked);
    // Its text grayed like its box: stock scenery is no add-on to choose.
    item->setForeground(Lines(list)->palette().brush(QPalette::Disabled, QPalette::Text));
}

void QtView::SelectFirstLine(TListId list) {
    if (LineCount(list) > 0) {
        SelectLine(list, 0);
    }
}

void QtView::SelectLine(TListId list, int position) {
    if (position < 0 || position >= LineCount(list)) {
        throw RangeCheckError();
    }
    if (list == TListId::CBCars) {
        const QSignalBlocker blocker(form1_.CBCars);
        form1_.CBCars->setCurrentIndex(position);
        return;
    }
    QListWidget* lines = Lines(list);
    const QSignalBlocker blocker(lines);
    lines->setCurrentRow(position, QItemSelectionModel::ClearAndSelect);
}

void QtView::ClearList(TListId list) {
    if (list == TListId::CBCars) {
        const QSignalBlocker blocker(form1_.CBCars);
        form1_.CBCars->clear();
        return;
    }
    const QSignalBlocker blocker(Lines(list));
    Lines(list)->clear();
}

void QtView::SetTopLine(TListId list, int position) {
    Lines(list)->scrollToItem(Item(list, position), QAbstractItemView::PositionAtTop);
}

TTreeNode QtView::AddTreeNode(const std::string& text, TTreeNode parent) {
    if (parent < kNoTreeNode || parent > static_cast<int>(treeNodes_.size())) {
        throw RangeCheckError();
    }
    const QStringList columns{ToScreen(text)};
    auto* node =
        parent == kNoTreeNode
            ? new QTreeWidgetItem(form1_.TWMissions, columns)
            : new QTreeWidgetItem(treeNodes_[static_cast<std::size_t>(parent - 1)], columns);
    treeNodes_.push_back(node);
    return static_cast<TTreeNode>(treeNodes_.size());
}

void QtView::SetLabel(TLabelId label, const std::string& text) {
    SetMarkedCaption(label == TLabelId::Label127 ? form1_.Label127 : form1_.Label141, text);
}

void QtView::SetOptionChecked(TOptionBox box, bool checked) {
    const QSignalBlocker blocker(form1_.OptionBox(box));
    form1_.OptionBox(box)->setChecked(checked);
}

InfoBox* QtView::Box(TInfoBox box) const {
    switch (box) {
        case TInfoBox::SceneryInfo:
            return form1_.SceneryInfo;
        case TInfoBox::TrackInfo:
            return form1_.TrackInfo;
        case TInfoBox::CarInfo:
            return form1_.CarInfo;
        case TInfoBox::MissionInfo:
            break;
    }
    return form1_.MissionInfo;
}

void QtView::SetInfoCaption(TInfoBox box, const std::string& text) {
    Box(box)->SetTitle(ToScreen(text));
}

void QtView::SetInfoValue(TInfoBox box, const std::string& row, const std::string& text) {
    QLabel* value = Box(box)->Value(QString::fromStdString(row));
    if (value == nullptr) {
        throw RangeCheckError().WithDetail("the info box has no row \"" + row + "\"");
    }
    value->setText(ToScreen(text));
}

void QtView::SetSaveAllChangesCaption(const std::string& text) {
    SetMarkedCaption(form1_.SaveAllChanges, text);
    // The save runs without handling paint messages: show "Saving..." before it starts.
    form1_.SaveAllChanges->repaint();
}

TPage QtView::CurrentPage() const {
    return static_cast<TPage>(form1_.PageControl1->currentIndex());
}

int QtView::PickedLine(TListId list) const {
    return list == TListId::CBCars ? form1_.CBCars->currentIndex() : PickedLineOf(Lines(list));
}

void QtView::ShowAboutBox(const TAboutTexts& texts) {
    about_.ReturnFocusTo(QApplication::focusWidget());
    about_.show();
    about_.raise();
    about_.activateWindow();
    about_.LTitle1->setText(ToScreen(texts.Title1));
    about_.LTitle2->setText(ToScreen(texts.Title2));
    about_.LVersi->setText(ToScreen(texts.Version));
    about_.LDescr->setText(ToScreen(texts.Description));
}

void QtView::ShowSaveStatus(const std::string& line, const std::string& tip) {
    form1_.SaveStatusLine->setText(ToScreen(line));
    form1_.SaveStatusLine->setToolTip(ToScreen(tip));
}

void QtView::SetCommandTip(std::size_t index, const std::string& tip) {
    if (QPushButton* button = form1_.CommandButtons()[index]) {
        button->setToolTip(ToScreen(tip));
    } else {
        form1_.CommandActions()[index]->setToolTip(ToScreen(tip));
    }
}

void QtView::ShowLines(const std::string& text, const std::string& caption) {
    ShowBox(ToScreen(text), ToScreen(caption));
}

void QtView::EnableCommand(std::size_t index, bool enabled) {
    if (QPushButton* button = form1_.CommandButtons()[index]) {
        button->setEnabled(enabled);
    } else {
        form1_.CommandActions()[index]->setEnabled(enabled);
    }
}

void QtView::ShowBackups(const TBackupsContent& content) {
    backups_.Show(content);
}

void QtView::Launch(const TLaunchPlan& plan) {
    CarryOutLaunch(desktop_, plan);
}

void QtView::CloseMainWindow() {
    form1_.close();
}

}  // namespace zr9::gui
