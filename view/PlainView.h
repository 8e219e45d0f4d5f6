#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "view/View.h"

namespace zr9 {

struct TPlainLine {
    std::string Text;
    bool Checked = false;
    bool Grayed = false;
    bool Enabled = true;
    bool operator==(const TPlainLine&) const = default;
};

// A message box as shown, in UTF-8, its control characters escaped.
struct TPlainMessage {
    std::string Text;
    std::string Caption;
    bool operator==(const TPlainMessage&) const = default;
};

struct TPlainTreeNode {
    std::string Text;
    TTreeNode Parent = kNoTreeNode;
};

// The windows as plain data: what every list, label and box would show, and every message
// that would have popped up. The command line prints it; the tests read it.
class PlainView final : public View {
  public:
    PlainView();

    void HideMainWindow() override { MainWindowVisible = false; }
    void SetMainCaption(const std::string& text) override { MainCaption = text; }
    void ShowSplash(const std::string& text) override;
    void SetScanPhase(const std::string& text) override;
    void SetScanItem(const std::string& text) override;
    void HideScanItem() override { ScanItemVisible = false; }
    void ShowScanMessage(const std::string& text, const std::string& caption) override;
    void CloseSplash() override { SplashShowing = false; }
    void SetScriptOptionGroupVisible(bool visible) override { ScriptOptionGroupVisible = visible; }
    void ShowMainWindow() override { MainWindowVisible = true; }
    void WarnAndClose(const std::string& text, const std::string& caption) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void ShowError(const Error& error) override;
    // Kept in Questions, and answered with YesAnswer.
    bool AskYesNo(const std::string& text, const std::string& caption) override;

    void AppendLine(TListId list, const std::string& text) override;
    void SetChecked(TListId list, int position, bool checked) override;
    void SetGrayedAndDisabled(TListId list, int position) override;
    void SelectFirstLine(TListId list) override;
    void SelectLine(TListId list, int position) override;
    void ClearList(TListId list) override;
    void SetTopLine(TListId list, int position) override { TopLine[list] = position; }
    TTreeNode AddTreeNode(const std::string& text, TTreeNode parent) override;
    void SetLabel(TLabelId label, const std::string& text) override { Labels[label] = text; }
    void SetOptionChecked(TOptionBox box, bool checked) override { Options[box] = checked; }
    void SetInfoCaption(TInfoBox box, const std::string& text) override {
        InfoCaptions[box] = text;
    }
    void SetInfoValue(TInfoBox box, const std::string& row, const std::string& text) override {
        InfoValues[box][row] = text;
    }
    void SetSaveAllChangesCaption(const std::string& text) override {
        SaveAllChangesCaption = text;
        SaveAllChangesCaptionsShown.push_back(text);
    }

    // What the window would show: the lines of a list, a line's check mark, the selected line
    // (-1 when none is).
    const std::vector<TPlainLine>& Lines(TListId list) const { return lists_.at(list); }
    bool IsChecked(TListId list, int position) const;
    int SelectedLine(TListId list) const;

    // Called with every message as it is shown, besides keeping it in Messages; Closed is
    // already true for the message of WarnAndClose.
    std::function<void(const TPlainMessage&)> OnMessage;

    std::string MainCaption;
    bool MainWindowVisible = false;
    bool SplashShowing = true;  // the splash is visible from its creation
    std::string SplashVersion = "Scanning:";
    std::string ScanPhase = "Scanning:";
    std::vector<std::string> ScanPhasesShown;
    std::string ScanItem;
    bool ScanItemVisible = false;
    std::vector<std::string> ScanItemsShown;
    bool ScriptOptionGroupVisible = true;
    bool Closed = false;
    std::vector<TPlainMessage> Messages;
    std::vector<TPlainMessage> Questions;
    bool YesAnswer = false;
    std::map<TLabelId, std::string> Labels;
    std::map<TOptionBox, bool> Options;  // the option boxes as shown
    std::map<TListId, int> Selection;    // no entry: nothing selected
    std::map<TListId, int> TopLine;      // no entry: not scrolled
    std::map<TInfoBox, std::string> InfoCaptions;
    std::map<TInfoBox, std::map<std::string, std::string>> InfoValues;  // box, row: value
    std::string SaveAllChangesCaption = "Save all changes";
    std::vector<std::string> SaveAllChangesCaptionsShown;
    std::vector<TPlainTreeNode> TreeNodes;  // node n is TreeNodes[n - 1], in the order added

  private:
    void Show(TPlainMessage message);

    std::map<TListId, std::vector<TPlainLine>> lists_;
};

}  // namespace zr9
