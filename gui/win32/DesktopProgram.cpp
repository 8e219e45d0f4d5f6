#include "gui/win32/DesktopProgram.h"

#include <algorithm>
#include <optional>

#include "gui/win32/ControlIds.h"
#include "gui/win32/ScreenText.h"

namespace zr9::win32 {

namespace {

std::optional<TOptionBox> OptionOf(int control) {
    const auto box = std::find(kOptionBoxIds.begin(), kOptionBoxIds.end(), control);
    if (box == kOptionBoxIds.end()) {
        return std::nullopt;
    }
    return static_cast<TOptionBox>(box - kOptionBoxIds.begin());
}

std::optional<TListId> ListOf(int control) {
    switch (control) {
        case CLBProfiles:
            return TListId::CLBProfiles;
        case CLBSceneries:
            return TListId::CLBSceneries;
        case LBTracks:
            return TListId::LBTracks;
        case CLBMissions:
            return TListId::CLBMissions;
        case CBCars:
            return TListId::CBCars;
        default:
            return std::nullopt;
    }
}

}  // namespace

DesktopProgram::DesktopProgram(const TDesktopServices& desktop, const Clock& clock,
                               const TCommandTable& commands)
    : form1_(commands),
      about_(form1_.Handle()),
      backups_(form1_.Handle()),
      view_(form1_, about_, backups_, std::make_unique<TForm2>(), desktop),
      shell_(view_, view_, clock, commands),
      desktop_(desktop) {
    form1_.OnEvent = [this](const TControlEvent& event) { OnEvent(event); };
    form1_.OnClose = [this] { shell_.Close(); };
    form1_.OnAddonSourceDropped = [this](const std::string& source) {
        shell_.InstallSource(source);
    };
    backups_.OnRestore = [this](int line) { shell_.RestoreBackup(line); };
    about_.OnLinkClick = [this, &desktop] {
        desktop.Open(about_.Handle(), ToScreen(kHomePage), L"");
    };
}

void DesktopProgram::Dispatch(MSG& message) {
    if (form1_.TakesKey(message) || about_.TakesKey(message) ||
        IsDialogMessageW(form1_.Handle(), &message) ||
        IsDialogMessageW(about_.Handle(), &message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void DesktopProgram::OnEvent(const TControlEvent& event) {
    switch (event.Kind) {
        case TEventKind::Picked:
            if (const auto list = ListOf(event.Control)) {
                shell_.LinePicked(*list, event.Line);
            }
            break;
        case TEventKind::Toggled:
            if (const auto list = ListOf(event.Control)) {
                shell_.LineToggled(*list, event.Line, event.Checked);
            }
            break;
        case TEventKind::ContextMenu:
            ShowContextMenu(event);
            break;
        case TEventKind::Clicked:
            if (const auto command = form1_.CommandOf(event.Control)) {
                shell_.RunCommand(*command);
            } else if (const auto option = OptionOf(event.Control)) {
                shell_.OptionToggled(*option, event.Checked);
            }
            break;
    }
}

void DesktopProgram::ShowContextMenu(const TControlEvent& event) {
    HMENU menu = form1_.ContextMenu(event.Control);
    if (menu == nullptr) {
        return;
    }
    const UINT chosen = desktop_.ShowMenu(form1_.Handle(), menu, event.At);
    DestroyMenu(menu);
    if (const auto command = form1_.CommandOf(static_cast<int>(chosen))) {
        shell_.RunCommand(*command);
    }
}

}  // namespace zr9::win32
