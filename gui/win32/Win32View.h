#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <vector>

#include "desktop/ShellWindows.h"
#include "gui/win32/AboutBox.h"
#include "gui/win32/BackupsWindow.h"
#include "gui/win32/DesktopServices.h"
#include "gui/win32/MainWindow.h"
#include "gui/win32/SaveStatus.h"
#include "gui/win32/SplashWindow.h"
#include "view/View.h"

namespace zr9::win32 {

// The window operations of the start-up, the scans and the handlers, and what the desktop
// shell asks of the windows, carried out on the real windows with window messages. A list line
// shows the visible part of its text; the handlers never read lines back. Operations never run the
// handlers of the controls they change.
class Win32View final : public View, public ShellWindows {
  public:
    Win32View(TForm1& form1, TAboutForm& about, TBackupsForm& backups,
              std::unique_ptr<TForm2> splash, const TDesktopServices& desktop);

    // While the start-up runs; nullptr once it closed the splash.
    const TForm2* Splash() const { return splash_.get(); }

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
    HWND List(TListId list) const;
    bool IsCheckList(TListId list) const;
    int LineCount(TListId list) const;
    // The window a message box belongs to.
    HWND BoxOwner() const;
    void ShowBox(const std::wstring& text, const std::wstring& caption);
    // What a dialog of the desktop answered (empty: cancelled), as the shell takes it.
    std::optional<std::string> Chosen(const std::function<std::wstring(HWND owner)>& chooser) const;

    TForm1& form1_;
    TAboutForm& about_;
    TBackupsForm& backups_;
    std::unique_ptr<TForm2> splash_;
    const TDesktopServices& desktop_;
    SaveStatus saveStatus_;
    std::vector<HTREEITEM> treeNodes_;  // node n is treeNodes_[n - 1]
};

}  // namespace zr9::win32
