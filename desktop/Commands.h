#pragma once

#include <functional>
#include <string>
#include <vector>

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

class DesktopShell;

// Where a window puts a command.
enum class TCommandPlace {
    SelectRow,  // the buttons side by side above the command buttons
    Column,     // a command button of its own in the column, top to bottom in table order
    // An item of the context menu of the list `TCommand::List`, in table order; it runs on the
    // line the menu was opened on, which the window makes the picked line first.
    ContextMenu,
};
// The picture on a command button.
enum class TCommandPicture { None, Save, Run, About };
// A key that runs a command wherever the focus is in the main window: Ctrl with a letter, or a
// function key.
struct TShortcut {
    bool Control = false;
    char Letter = 0;      // a capital letter
    int FunctionKey = 0;  // 1 to 12 for F1 to F12
    bool operator==(const TShortcut&) const = default;
};

// A player action: each toolkit makes a control of it, and running it is the same for all.
struct TCommand {
    std::string Name;     // the control's name in every window ("SaveAllChanges")
    std::string Caption;  // Windows-1252; "&&" shows one ampersand
    TCommandPlace Place = TCommandPlace::Column;
    TCommandPicture Picture = TCommandPicture::None;
    std::function<void(DesktopShell& shell)> Run;
    // Whether the control takes clicks; empty: always.
    std::function<bool(const TState& state)> Enabled = {};
    // The letter of the caption that Alt reaches it by, unique in the window; 0: none.
    char AccessKey = 0;
    TShortcut Shortcut = {};  // none when empty
    // The list whose context menu holds a ContextMenu command.
    TListId List = TListId::CLBProfiles;
    // What the control does, shown when the mouse rests on it (Windows-1252).
    std::string Tip;
};
using TCommandTable = std::vector<TCommand>;

// The commands of the main window, in the order the column and the context menus show them.
TCommandTable StandardCommands();

}  // namespace zr9
