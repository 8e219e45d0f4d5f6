#pragma once

#include <QPointer>
#include <vector>

#include "desktop/ShellWindows.h"
#include "gui/qt/AboutBox.h"
#include "gui/qt/BackupsWindow.h"
#include "gui/qt/DesktopServices.h"
#include "gui/qt/MainWindow.h"
#include "gui/qt/SplashWindow.h"
#include "view/View.h"

class QTreeWidgetItem;

namespace zr9::gui {

// The window operations of the start-up, the scans and the handlers, and what the desktop
// shell asks of the windows, carried out on the real windows. A list line keeps its whole
// Windows-1252 text, hidden numbers and all, as the window has always held it; the screen shows its
// visible part converted. Operations never run the handlers of the controls they change.
class QtView final : public View, public ShellWindows {
  public:
    // `splash` is destroyed by CloseSplash.
    QtView(TForm1& form1, TAboutForm& about, TBackupsForm& backups, TForm2* splash,
           const TDesktopServices& desktop);

    void HideMainWindow() override;
    void SetMainCaption(const std::string& text) override;
    void ShowSplash(const std::string& text) override;
    void SetScanPhase(const std::string& text) override;
    void SetScanItem(const std::string& text) override;
    void HideScanItem() override;
    void ShowScanMessage(const std::string& text, const std::string& caption) override;
    void CloseSplash() override;
    void SetScriptOptionGroupVisible(bool visible) override;
    void ShowMainWindow() override;
    void WarnAndClose(const std::string& text, const std::string& caption) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void ShowError(const Error& error) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    std::optional<std::string> ChooseAddonArchive() override;
    std::optional<std::string> ChooseAddonFolder() override;

    void AppendLine(TListId list, const std::string& text) override;
    void SetChecked(TListId list, int position, bool checked) override;
    void SetGrayedAndDisabled(TListId list, int position) override;
    void SelectFirstLine(TListId list) override;
    void SelectLine(TListId list, int position) override;
    void ClearList(TListId list) override;
    void SetTopLine(TListId list, int position) override;
    TTreeNode AddTreeNode(const std::string& text, TTreeNode parent) override;
    void SetLabel(TLabelId label, const std::string& text) override;
    void SetOptionChecked(TOptionBox box, bool checked) override;
    void SetInfoCaption(TInfoBox box, const std::string& text) override;
    void SetInfoValue(TInfoBox box, const std::string& row, const std::string& text) override;
    void SetSaveAllChangesCaption(const std::string& text) override;

    TPage CurrentPage() const override;
    int PickedLine(TListId list) const override;
    void ShowAboutBox(const TAboutTexts& texts) override;
    void ShowSaveStatus(const std::string& line, const std::string& tip) override;
    void EnableCommand(std::size_t index, bool enabled) override;
    void SetCommandTip(std::size_t index, const std::string& tip) override;
    void ShowLines(const std::string& text, const std::string& caption) override;
    void ShowBackups(const TBackupsContent& content) override;
    void Launch(const TLaunchPlan& plan) override;
    void CloseMainWindow() override;

  private:
    QListWidget* Lines(TListId list) const;
    int LineCount(TListId list) const;
    QListWidgetItem* Item(TListId list, int position) const;
    InfoBox* Box(TInfoBox box) const;
    // The window a message box is centred over.
    QWidget* BoxOwner() const;
    // The focus goes back where it was once the box is closed.
    void ShowBox(const QString& text, const QString& caption);
    void ShowBox(const std::string& text, const std::string& caption);
    // What a chooser of the desktop answered (empty: cancelled), as the shell takes it.
    std::optional<std::string> Chosen(const std::function<QString(QWidget* owner)>& chooser) const;

    TForm1& form1_;
    TAboutForm& about_;
    TBackupsForm& backups_;
    QPointer<TForm2> splash_;
    const TDesktopServices& desktop_;
    std::vector<QTreeWidgetItem*> treeNodes_;  // node n is treeNodes_[n - 1]
};

}  // namespace zr9::gui
