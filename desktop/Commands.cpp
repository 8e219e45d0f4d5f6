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
         "Check every add-on on the page shown"},
        {"ScNone",
         "Select none",
         TCommandPlace::SelectRow,
         TCommandPicture::None,
         [](DesktopShell& shell) { shell.SelectAll(false); },
         {},
         "Clear the check marks of every add-on on the page shown"},
        {"SaveAllChanges",
         "Save all changes",
         TCommandPlace::Column,
         TCommandPicture::Save,
         [](DesktopShell& shell) { shell.Save(); },
         {},
         "Write the checked add-ons into the game and the checked profiles' careers"},
        {"SaveAndRunZR9",
         "Save && Run ZR9",
         TCommandPlace::Column,
         TCommandPicture::Run,
         [](DesktopShell& shell) { shell.SaveAndRun(); },
         {},
         "Save all changes, then start Zyrax 9 and close this window"},
        {"About",
         "About",
         TCommandPlace::Column,
         TCommandPicture::About,
         [](DesktopShell& shell) { shell.ShowAbout(); },
         {},
         "The version of ZR9 Manager and where to find it"},
    };
}

}  // namespace zr9
