#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "desktop/BackupTexts.h"
#include "desktop/WindowTexts.h"
#include "platform/GameLaunch.h"
#include "view/View.h"

namespace zr9 {

// What the shell asks of a toolkit's windows beyond the view: what only the windows know
// (the page shown, a list's picked line) and what only they can do.
class ShellWindows {
  public:
    virtual ~ShellWindows() = default;

    virtual TPage CurrentPage() const = 0;
    // The picked line of a list (of CBCars: its selected line), or -1 when none is.
    virtual int PickedLine(TListId list) const = 0;
    // Not modal: the main window stays usable.
    virtual void ShowAboutBox(const TAboutTexts& texts) = 0;
    // The line under the buttons and its tip (Windows-1252, as the shell words them).
    virtual void ShowSaveStatus(const std::string& line, const std::string& tip) = 0;
    // The control of command `index` of the table takes clicks or not.
    virtual void EnableCommand(std::size_t index, bool enabled) = 0;
    // The tip of the control of command `index` becomes `tip` (Windows-1252).
    virtual void SetCommandTip(std::size_t index, const std::string& tip) = 0;
    // The backups window with `content`: opened, or brought up to date while it is open. The
    // main window takes no clicks while it is open.
    virtual void ShowBackups(const TBackupsContent& content) = 0;
    // A message box of several lines, shown as it is: the shell has escaped the control
    // characters of what comes from add-ons and profiles (Windows-1252).
    virtual void ShowLines(const std::string& text, const std::string& caption) = 0;
    // A question with the buttons Yes and No, over the window on top; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
    // The file chooser for a zip archive of add-ons: the file picked (UTF-8), or nothing when
    // the player cancelled.
    virtual std::optional<std::string> ChooseAddonArchive() = 0;
    // The folder chooser for add-ons a player unpacked with another tool: the folder picked
    // (UTF-8), or nothing when the player cancelled.
    virtual std::optional<std::string> ChooseAddonFolder() = 0;
    // Carries out the plan; throws an Error with the plan's refusal when the system refuses.
    virtual void Launch(const TLaunchPlan& plan) = 0;
    // Closes the main window as its close button does.
    virtual void CloseMainWindow() = 0;
};

}  // namespace zr9
