#pragma once

#include <functional>
#include <string>
#include <vector>

#include "state/State.h"

namespace zr9 {

class DesktopShell;

// Where a window puts a command.
enum class TCommandPlace {
    SelectRow,  // the buttons side by side above the command buttons
    Column,     // a command button of its own in the column, top to bottom in table order
};
// The picture on a command button.
enum class TCommandPicture { None, Save, Run, About };

// A player action: each toolkit makes a control of it, and running it is the same for all.
struct TCommand {
    std::string Name;     // the control's name in every window ("SaveAllChanges")
    std::string Caption;  // Windows-1252; "&&" shows one ampersand
    TCommandPlace Place = TCommandPlace::Column;
    TCommandPicture Picture = TCommandPicture::None;
    std::function<void(DesktopShell& shell)> Run;
    // Whether the control takes clicks; empty: always.
    std::function<bool(const TState& state)> Enabled;
    // What the control does, shown when the mouse rests on it (Windows-1252).
    std::string Tip;
};
using TCommandTable = std::vector<TCommand>;

// The commands of the main window, in the order the column shows them.
TCommandTable StandardCommands();

}  // namespace zr9
