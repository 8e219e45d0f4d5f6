#include "desktop/Commands.h"

#include "desktop/DesktopShell.h"

namespace zr9 {

TCommandTable StandardCommands() {
    return {
        {"ScAll",
         "Select all",
         TCommandPlace::SelectRow,
         TCommandPicture::None,
         [](DesktopShell& shell) { shell.SelectAll(true); },
         {}},
        {"ScNone",
         "Select none",
         TCommandPlace::SelectRow,
         TCommandPicture::None,
         [](DesktopShell& shell) { shell.SelectAll(false); },
         {}},
        {"SaveAllChanges",
         "Save all changes",
         TCommandPlace::Column,
         TCommandPicture::Save,
         [](DesktopShell& shell) { shell.Save(); },
         {}},
        {"SaveAndRunZR9",
         "Save && Run ZR9",
         TCommandPlace::Column,
         TCommandPicture::Run,
         [](DesktopShell& shell) { shell.SaveAndRun(); },
         {}},
        {"Backups",
         "Backups\x85",
         TCommandPlace::Column,
         TCommandPicture::None,
         [](DesktopShell& shell) { shell.ShowBackups(); },
         {}},
        {"RestoreCareer",
         "Restore career\x85",
         TCommandPlace::ContextMenu,
         TCommandPicture::None,
         [](DesktopShell& shell) { shell.ShowCareerBackups(); },
         {},
         TListId::CLBProfiles},
        {"About",
         "About",
         TCommandPlace::Column,
         TCommandPicture::About,
         [](DesktopShell& shell) { shell.ShowAbout(); },
         {}},
    };
}

}  // namespace zr9
