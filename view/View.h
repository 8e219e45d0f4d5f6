#pragma once

#include <string>

namespace zr9 {

class Error;

// The lists of the main window that the logic fills.
enum class TListId { CLBProfiles, CLBSceneries, CLBMissions, CBCars, ListCars2, LBTracks };
enum class TLabelId { Label127, Label141 };
enum class TOptionBox { R_SceneryBG, R_WriteKM, r_Stats, Cheat_AllCarsTracks };
// The four info boxes; each row is named by its caption ("Engine Name", "Track ID" ...).
enum class TInfoBox { SceneryInfo, TrackInfo, CarInfo, MissionInfo };
// The pages of PageControl1, by their index; "Select all" acts on the page shown.
enum class TPage { Cars = 0, Sceneries = 1, Missions = 2 };

// A node of the stock mission tree; kNoTreeNode stands for "no parent".
using TTreeNode = int;
inline constexpr TTreeNode kNoTreeNode = 0;

// What a window does for the start-up, the scans and the handlers: it shows lines, check
// marks, labels, info rows, the splash and messages, and nothing the logic reads back. The
// player's choices live in the state (state/State.h); a front end reports a click to a handler
// with the line it was on (state/ListLines.h maps lines to records), the handler changes the
// state and tells the view what to show. Texts are Windows-1252, as everywhere in the tool; an
// implementation converts them for display. Positions count from 0. The desktop windows
// implement it with widgets; PlainView holds plain data for the command line and the tests.
class View {
  public:
    virtual ~View() = default;

    // The start-up and its splash.
    virtual void HideMainWindow() = 0;
    virtual void SetMainCaption(const std::string& text) = 0;
    virtual void ShowSplash(const std::string& text) = 0;
    virtual void SetScanPhase(const std::string& text) = 0;
    virtual void SetScanItem(const std::string& text) = 0;
    virtual void HideScanItem() = 0;
    // A modal box with an OK button, never hidden behind the splash.
    virtual void ShowScanMessage(const std::string& text, const std::string& caption) = 0;
    virtual void CloseSplash() = 0;
    virtual void SetScriptOptionGroupVisible(bool visible) = 0;
    virtual void ShowMainWindow() = 0;
    // A modal box, then the main window closes (the start-up failed).
    virtual void WarnAndClose(const std::string& text, const std::string& caption) = 0;
    // A modal box with an OK button and no icon, owned by the main window, once the start-up
    // is over (a profile skipped by the save, for instance).
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    // Reports an error that stopped an operation; its report is UTF-8 (it names files as the
    // file system spells them).
    virtual void ShowError(const Error& error) = 0;
    // A modal question with the buttons Yes and No, owned by the main window: true for Yes.
    // False when no one can answer (the system asks the tool to end).
    virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;

    // The lists, in the order the logic gives their lines.
    virtual void AppendLine(TListId list, const std::string& text) = 0;
    virtual void SetChecked(TListId list, int position, bool checked) = 0;
    virtual void SetGrayedAndDisabled(TListId list, int position) = 0;
    // Selects the first line without running the list's change handler.
    virtual void SelectFirstLine(TListId list) = 0;
    // Selects a line without running the list's change handler.
    virtual void SelectLine(TListId list, int position) = 0;
    virtual void ClearList(TListId list) = 0;
    // Scrolls a list so that `position` is its top line.
    virtual void SetTopLine(TListId list, int position) = 0;

    // The stock mission tree: adds a node as the last child of `parent` (or as the last
    // top-level node) and gives it back.
    virtual TTreeNode AddTreeNode(const std::string& text, TTreeNode parent) = 0;

    virtual void SetLabel(TLabelId label, const std::string& text) = 0;

    virtual void SetOptionChecked(TOptionBox box, bool checked) = 0;

    // The info boxes: the caption of a box, and the value text of one of its rows.
    virtual void SetInfoCaption(TInfoBox box, const std::string& text) = 0;
    virtual void SetInfoValue(TInfoBox box, const std::string& row, const std::string& text) = 0;

    // The caption of the button SaveAllChanges ("Saving..." while a save runs).
    virtual void SetSaveAllChangesCaption(const std::string& text) = 0;
};

}  // namespace zr9
