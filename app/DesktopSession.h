#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Restore.h"
#include "platform/Clock.h"
#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// What a desktop program does beyond its windows, the same for every toolkit: the start-up,
// the windows' handlers run so that an error is reported and leaves the window usable,
// "Save all changes", the close, and the line under the buttons that tells whether the
// player's choices are what the game's files hold.
class DesktopSession {
  public:
    DesktopSession(View& view, const Clock& clock);
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // The start-up in `folder`, reporting on the splash. False when the tool is to end instead
    // of running its windows: the start-up failed (its message shown), or a scan asked for the
    // end. The settings are written only on a close after a start-up that returned true.
    bool Start(const std::filesystem::path& folder);

    // A handler of the windows, from app/SelectionHandlers.h or app/InfoPanes.h.
    using THandler = std::function<void(TState&, View&)>;
    // Runs a handler: an error stops it and is reported.
    void Run(const THandler& handler);

    // "Save all changes": true when every step ran. A selected add-on that changed or went
    // since it was read stops the save, and the add-ons are read again (RescanAddons).
    bool Save();

    // The main window closes: after a completed start-up, the settings are saved when the player
    // changed a choice, asking first when another program changed them meanwhile
    // (WriteSettingsAtClose).
    void Close();

    // Plans a restore on a copy of the state (PlanRestoreOriginals, PlanRestoreCareer).
    using TRestorePlanner = std::function<TRestorePlan(TState&, const Clock&)>;
    // Asked before anything is written: true to go ahead.
    using TRestoreAgreement = std::function<bool(const TState&, const TRestorePlan&)>;
    // A restore from a backup, after a completed start-up: while it holds the game folder's
    // lock, it plans, asks `agree` and carries the plan out, so that what was agreed to is what
    // is written. Then the state holds what was restored, and the lists and the line under the
    // buttons follow as after a start-up: the check marks the settings now hold, the database
    // read again when it was put back, nothing saved since. A refusal or an error is reported
    // and leaves the state as it was. True when the restore was carried out.
    bool Restore(const TRestorePlanner& plan, const TRestoreAgreement& agree);

    // "Saved at 10:03:46" after a save, "Changes not saved yet" while the choices differ from
    // those last saved or found at the start-up, or from the start-up to the first save when the
    // game's files did not hold the choice found then (PartsNotHoldingTheChoice), and nothing
    // before the first change.
    std::string StatusLine() const;
    // The files the last completed save wrote, as the game names them.
    const std::vector<std::string>& FilesWritten() const { return written_; }
    // The backups the last completed save made, as the game names them.
    const std::vector<std::string>& BackupsMade() const { return backupsMade_; }

    const TState& State() const { return state_; }

  private:
    // Every Selected flag the player can change, and the options, in a fixed order.
    std::vector<std::int32_t> Choices() const;

    View& view_;
    const Clock& clock_;
    TState state_;
    std::vector<std::int32_t> savedChoices_;
    // The settings file as the window last read or wrote it.
    std::optional<std::string> settingsKnown_;
    std::string savedLine_;
    std::vector<std::string> written_;
    std::vector<std::string> backupsMade_;
    // The game's files did not hold the choice at the start-up, and no save has run since.
    bool filesDiffer_ = false;
};

}  // namespace zr9
