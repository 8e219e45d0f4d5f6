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
         {},
         'E'},
        {"ScNone",
         "Select none",
         TCommandPlace::SelectRow,
         TCommandPicture::None,
         [](DesktopShell& shell) { shell.SelectAll(false); },
         {},
         'O'},
        {"SaveAllChanges",
         "Save all changes",
         TCommandPlace::Column,
         TCommandPicture::Save,
         [](DesktopShell& shell) { shell.Save(); },
         {},
         'S',
         {true, 'S', 0}},
        {"SaveAndRunZR9",
         "Save && Run ZR9",
         TCommandPlace::Column,
         TCommandPicture::Run,
         [](DesktopShell& shell) { shell.SaveAndRun(); },
         {},
         'R'},
        {"About",
         "About",
         TCommandPlace::Column,
         TCommandPicture::About,
         [](DesktopShell& shell) { shell.ShowAbout(); },
         {},
         'A',
         {false, 0, 1}},
    };
}

}  // namespace zr9
