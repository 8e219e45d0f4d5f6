#include "gui/win32/GameStarter.h"

#include "common/Error.h"

namespace zr9::win32 {

void CarryOutLaunch(const TDesktopServices& desktop, HWND owner, const TLaunchPlan& plan) {
    if (!desktop.Open(owner, plan.Program.wstring(), plan.Folder.wstring())) {
        throw Error(plan.Refusal);
    }
}

}  // namespace zr9::win32
