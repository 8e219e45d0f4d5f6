#include "desktop/Commands.h"

#include "desktop/DesktopShell.h"

namespace zr9 {

TCommandTable StandardCommands() {
    return {
        {.Name = "ScAll",
         .Caption = "Select all",
         .Place = TCommandPlace::SelectRow,
         .Run = [](DesktopShell& shell) { shell.SelectAll(true); },
         .AccessKey = 'E',
         .Tip = "Check every add-on on the page shown"},
        {.Name = "ScNone",
         .Caption = "Select none",
         .Place = TCommandPlace::SelectRow,
         .Run = [](DesktopShell& shell) { shell.SelectAll(false); },
         .AccessKey = 'O',
         .Tip = "Clear the check marks of every add-on on the page shown"},
        {.Name = "SaveAllChanges",
         .Caption = "Save all changes",
         .Picture = TCommandPicture::Save,
         .Run = [](DesktopShell& shell) { shell.Save(); },
         .AccessKey = 'S',
         .Shortcut = {true, 'S', 0},
         .Tip = "Write the checked add-ons into the game and the checked profiles' careers"},
        {.Name = "SaveAndRunZR9",
         .Caption = "Save && Run ZR9",
         .Picture = TCommandPicture::Run,
         .Run = [](DesktopShell& shell) { shell.SaveAndRun(); },
         .AccessKey = 'R',
         .Tip = "Save all changes, then start Zyrax 9 and close this window"},
        {.Name = "Preview",
         .Caption = "Preview\x85",
         .Run = [](DesktopShell& shell) { shell.Preview(); },
         .AccessKey = 'W',
         .Tip = "Show what \"Save all changes\" would do now, without writing anything"},
        {.Name = "Backups",
         .Caption = "Backups\x85",
         .Run = [](DesktopShell& shell) { shell.ShowBackups(); },
         .AccessKey = 'B',
         .Tip = "List the backups ZR9 Manager made, and put one back"},
        {.Name = "RestoreCareer",
         .Caption = "Restore career\x85",
         .Place = TCommandPlace::ContextMenu,
         .Run = [](DesktopShell& shell) { shell.ShowCareerBackups(); },
         .AccessKey = 'R',
         .List = TListId::CLBProfiles,
         .Tip = "Put this profile's career back from one of its backups"},
        {.Name = "About",
         .Caption = "About",
         .Picture = TCommandPicture::About,
         .Run = [](DesktopShell& shell) { shell.ShowAbout(); },
         .AccessKey = 'A',
         .Shortcut = {false, 0, 1},
         .Tip = "The version of ZR9 Manager and where to find it"},
    };
}

}  // namespace zr9
