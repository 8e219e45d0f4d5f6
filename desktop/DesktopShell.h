#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BackupList.h"
#include "app/DesktopSession.h"
#include "desktop/Commands.h"
#include "desktop/ShellWindows.h"
#include "platform/Clock.h"
#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// What a player installs add-ons from: a zip archive as downloaded, or a folder holding what
// another tool unpacked.
enum class TAddonSourceKind { ZipArchive, Folder };

// What both desktop programs do, whatever their toolkit: the start-up, the player's commands,
// what a pick or a check mark on a list runs, the line under the buttons, the close. A toolkit
// builds its controls from Commands() and reports to the shell what the player did.
class DesktopShell {
  public:
    DesktopShell(View& view, ShellWindows& windows, const Clock& clock, TCommandTable commands);
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    const TCommandTable& Commands() const { return commands_; }

    // The start-up in `folder`, with the splash reporting it. False when the tool is to end
    // instead of running its windows: the start-up failed (its message shown), or a scan asked
    // for the end. Either way the main window is closed and the settings not written.
    bool Start(const std::filesystem::path& folder);

    // The player clicked the control of command `index` of the table.
    void RunCommand(std::size_t index);
    // A line of a list became the picked one.
    void LinePicked(TListId list, int line);
    // The check mark of a line of a check list changed.
    void LineToggled(TListId list, int line, bool checked);
    void OptionToggled(TOptionBox box, bool checked);
    // The main window closes: the settings are saved after a completed start-up.
    void Close();

    // What the commands run.
    // Runs a handler: an error stops it, is reported, and the window stays usable.
    void Run(const DesktopSession::THandler& handler);
    // "Save all changes": true when every step ran.
    bool Save();
    // "Save && Run ZR9": a save that stopped leaves the game unstarted and the window open; a
    // game that cannot be started leaves the window open too, the save done, and says why.
    void SaveAndRun();
    // "Preview...": what a save would do now, planned as the save plans it, nothing written.
    void Preview();
    // "Select all" (true) and "Select none" on the page shown.
    void SelectAll(bool selected);
    void ShowAbout();
    // "Backups...": every backup of the game folder in the backups window.
    void ShowBackups();
    // "Restore career..." on a profile's line: the career backups of that profile.
    void ShowCareerBackups();
    // "Restore" on line `line` of the backups window: the question says what is replaced and
    // kept, and on Yes the restore runs as the command line's does, holding the lock.
    void RestoreBackup(int line);

    // "Remove add-on" on the picked line of CLBSceneries or CLBMissions: refused while the
    // settings keep the add-on selected, asked, then moved under ZR9Man-Backups\Removed, and the
    // add-ons read again.
    void RemoveAddon(TListId list);
    // "Install add-on from zip..." and "... from folder...": a source of that kind chosen, its
    // preview asked about (or its refusal shown), installed, and the add-ons read again, the
    // new ones unchecked.
    void InstallAddon(TAddonSourceKind kind);
    // The same for a zip archive or a folder (UTF-8) dropped on the window.
    void InstallSource(const std::string& source);

    const TState& State() const { return session_.State(); }

  private:
    // Whether the choices are saved, and which commands take clicks.
    void ShowStatus();
    // The tip of "Save all changes" with what a save would do now.
    void ShowSaveTip();
    // The backups window, listing afresh what it lists.
    void ShowBackupList();

    ShellWindows& windows_;
    const Clock& clock_;
    DesktopSession session_;
    TCommandTable commands_;
    // What the backups window lists: every backup, or one profile's career backups.
    std::optional<std::string> backupsProfile_;
    std::vector<TBackupEntry> backupsShown_;
};

}  // namespace zr9
