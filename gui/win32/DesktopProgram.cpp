#include "gui/win32/DesktopProgram.h"

#include <optional>

#include "gui/win32/CheckList.h"
#include "gui/win32/ControlIds.h"
#include "gui/win32/GameStarter.h"
#include "gui/win32/ScreenText.h"

namespace zr9::win32 {

namespace {

std::optional<TOptionBox> OptionOf(int control) {
    switch (control) {
        case R_SceneryBG:
            return TOptionBox::R_SceneryBG;
        case R_WriteKM:
            return TOptionBox::R_WriteKM;
        case r_Stats:
            return TOptionBox::r_Stats;
        case Cheat_AllCarsTracks:
            return TOptionBox::Cheat_AllCarsTracks;
        default:
            return std::nullopt;
    }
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
    : desktop_(desktop),
      form1_(commands),
      about_(form1_.Handle()),
      view_(form1_, std::make_unique<TForm2>(), desktop),
      saveStatus_(form1_),
      shell_(view_, *this, clock, commands) {
    form1_.OnEvent = [this](const TControlEvent& event) { OnEvent(event); };
    form1_.OnClose = [this] { shell_.Close(); };
    about_.OnLinkClick = [this] { desktop_.Open(about_.Handle(), ToScreen(kHomePage), L""); };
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
        case TEventKind::Clicked:
            if (const auto command = form1_.CommandOf(event.Control)) {
                shell_.RunCommand(*command);
            } else if (const auto option = OptionOf(event.Control)) {
                shell_.OptionToggled(*option, event.Checked);
            }
            break;
    }
}

TPage DesktopProgram::CurrentPage() const {
    return static_cast<TPage>(form1_.CurrentPage());
}

int DesktopProgram::PickedLine(TListId list) const {
    return list == TListId::CLBSceneries ? SelectedLine(form1_.Control(CLBSceneries)) : -1;
}

void DesktopProgram::ShowAboutBox(const TAboutTexts& texts) {
    HWND box = about_.Handle();
    ShowWindow(box, SW_SHOW);
    SetForegroundWindow(box);
    SetDlgItemTextW(box, LTitle1, ToScreen(texts.Title1).c_str());
    SetDlgItemTextW(box, LTitle2, ToScreen(texts.Title2).c_str());
    SetDlgItemTextW(box, LVersi, ToScreen(texts.Version).c_str());
    SetDlgItemTextW(box, LDescr, ToScreen(texts.Description).c_str());
}

void DesktopProgram::ShowSaveStatus(const std::string& line, const std::string& tip) {
    saveStatus_.Show(line, tip);
}

void DesktopProgram::EnableCommand(std::size_t index, bool enabled) {
    EnableWindow(form1_.CommandButton(index), enabled ? TRUE : FALSE);
}

void DesktopProgram::Launch(const TLaunchPlan& plan) {
    CarryOutLaunch(desktop_, form1_.Handle(), plan);
}

void DesktopProgram::CloseMainWindow() {
    form1_.Close();
}

}  // namespace zr9::win32
