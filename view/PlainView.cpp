#include "view/PlainView.h"

#include "common/ControlCharacters.h"
#include "common/Error.h"
#include "platform/Cp1252.h"

namespace zr9 {

PlainView::PlainView()
    : Labels{{TLabelId::Label127, "Available sceneries:"}, {TLabelId::Label141, "Available cars:"}},
      Options{{TOptionBox::R_SceneryBG, true},
              {TOptionBox::R_WriteKM, false},
              {TOptionBox::r_Stats, false},
              {TOptionBox::Cheat_AllCarsTracks, true}} {
    for (const TListId list : {TListId::CLBProfiles, TListId::CLBSceneries, TListId::CLBMissions,
                               TListId::CBCars, TListId::ListCars2, TListId::LBTracks}) {
        lists_[list];
    }
}

void PlainView::ShowSplash(const std::string& text) {
    SplashVersion = text;
    SplashShowing = true;
}

void PlainView::SetScanPhase(const std::string& text) {
    ScanPhase = text;
    ScanPhasesShown.push_back(text);
}

void PlainView::SetScanItem(const std::string& text) {
    ScanItem = text;
    ScanItemVisible = true;
    ScanItemsShown.push_back(text);
}

void PlainView::Show(TPlainMessage message) {
    message.Text = EscapeControlCharacters(message.Text);
    message.Caption = EscapeControlCharacters(message.Caption);
    Messages.push_back(message);
    if (OnMessage) {
        OnMessage(message);
    }
}

void PlainView::ShowScanMessage(const std::string& text, const std::string& caption) {
    Show({Cp1252ToUtf8(text), Cp1252ToUtf8(caption)});
}

void PlainView::WarnAndClose(const std::string& text, const std::string& caption) {
    // Closed before the message is passed on, so that its reader knows it ends the run.
    Closed = true;
    MainWindowVisible = false;
    Show({Cp1252ToUtf8(text), Cp1252ToUtf8(caption)});
}

void PlainView::ShowMessage(const std::string& text, const std::string& caption) {
    Show({Cp1252ToUtf8(text), Cp1252ToUtf8(caption)});
}

bool PlainView::AskYesNo(const std::string& text, const std::string& caption) {
    Questions.push_back({Cp1252ToUtf8(text), Cp1252ToUtf8(caption)});
    return YesAnswer;
}

void PlainView::ShowError(const Error& error) {
    Show({error.what(), "Error"});
}

void PlainView::AppendLine(TListId list, const std::string& text) {
    lists_.at(list).push_back({text});
}

namespace {
// Line `position` of a list, for a const or a changing view alike.
template <typename Lists>
auto& LineAt(Lists& lists, TListId list, int position) {
    auto& lines = lists.at(list);
    if (position < 0 || position >= static_cast<int>(lines.size())) {
        throw RangeCheckError();
    }
    return lines[static_cast<std::size_t>(position)];
}
}  // namespace

void PlainView::SetChecked(TListId list, int position, bool checked) {
    LineAt(lists_, list, position).Checked = checked;
}

bool PlainView::IsChecked(TListId list, int position) const {
    return LineAt(lists_, list, position).Checked;
}

void PlainView::SetGrayedAndDisabled(TListId list, int position) {
    TPlainLine& line = LineAt(lists_, list, position);
    line.Grayed = true;
    line.Enabled = false;
}

void PlainView::SelectFirstLine(TListId list) {
    if (!lists_.at(list).empty()) {
        Selection[list] = 0;
    }
}

int PlainView::SelectedLine(TListId list) const {
    const auto found = Selection.find(list);
    return found == Selection.end() ? -1 : found->second;
}

void PlainView::SelectLine(TListId list, int position) {
    LineAt(lists_, list, position);
    Selection[list] = position;
}

void PlainView::ClearList(TListId list) {
    lists_.at(list).clear();
    Selection.erase(list);
    TopLine.erase(list);
}

TTreeNode PlainView::AddTreeNode(const std::string& text, TTreeNode parent) {
    if (parent < kNoTreeNode || parent > static_cast<int>(TreeNodes.size())) {
        throw RangeCheckError();
    }
    TreeNodes.push_back({text, parent});
    return static_cast<TTreeNode>(TreeNodes.size());
}

}  // namespace zr9
