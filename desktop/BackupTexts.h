#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/BackupList.h"
#include "app/Restore.h"
#include "platform/Clock.h"
#include "state/State.h"

namespace zr9 {

// The backups window, the same in every toolkit: which backups it lists, what each line reads,
// which of them "Restore" takes and what it asks before it writes. Texts are Windows-1252.

inline constexpr char kBackupsTitle[] = "Backups";
inline constexpr std::array<const char*, 5> kBackupColumns{"File", "Holds", "Size", "Time",
                                                           "Reads whole"};
inline constexpr char kRestoreButtonCaption[] = "&Restore";
inline constexpr char kCloseButtonCaption[] = "Close";
inline constexpr char kRestoreButtonTip[] =
    "Put the backup picked back, keeping what it replaces as a backup of its own";
inline constexpr char kCloseButtonTip[] = "Close this window; nothing is restored";
// The caption of the question before a restore.
inline constexpr char kRestoreQuestionCaption[] = "Restore";
// The backups window at 96 DPI.
inline constexpr int kBackupsClientWidth = 640;
inline constexpr int kBackupsClientHeight = 320;

// A line of the window: its cells in column order, whether "Restore" takes it, and the note
// under the list while it is picked (what a restore of it puts back, or why there is none).
struct TBackupLine {
    std::array<std::string, kBackupColumns.size()> Cells;
    bool Restorable = false;
    std::string Note;
};

struct TBackupsContent {
    std::string Title;
    std::vector<TBackupLine> Lines;
    // The note while no line is picked.
    std::string Note;
};

// What the window lists: every backup of the game folder, or only the career backups of the
// profile `profile` ("Restore career..." on its line), newest first.
std::vector<TBackupEntry> BackupsListed(const TState& state,
                                        const std::optional<std::string>& profile);
TBackupsContent BackupsContent(const std::vector<TBackupEntry>& backups,
                               const std::optional<std::string>& profile);

// Plans the restore that "Restore" runs on `backup`: a career backup puts that career back; a
// one-time backup of the database or the menu script puts back both, the originals; a backup a
// restore kept puts back the one file it holds. Refuses a backup the tool does not put back,
// naming it.
TRestorePlan PlanRestoreFrom(TState& state, const TBackupEntry& backup, const Clock& clock);

// The question before a restore: what it puts back, what it replaces and what is kept.
std::string RestoreQuestion(const TState& state, const TRestorePlan& plan);

}  // namespace zr9
