#include "gui/win32/DesktopProgram.h"

#include <optional>

#include "app/InfoPanes.h"
#include "app/SaveAllChanges.h"
#include "app/SelectionHandlers.h"
#include "app/Startup.h"
#include "common/Error.h"
#include "gui/win32/CheckList.h"
#include "gui/win32/ControlIds.h"
#include "gui/win32/GameStarter.h"
#include "gui/win32/ScreenText.h"
#include "platform/PathText.h"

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

}  // namespace

DesktopProgram::DesktopProgram(const TDesktopServices& desktop, const Clock& clock)
    : desktop_(desktop),
      clock_(clock),
      about_(form1_.Handle()),
      view_(form1_, std::make_unique<TForm2>(), desktop),
      saveStatus_(form1_) {
    form1_.OnEvent = [this](const TControlEvent& event) { OnEvent(event); };
    about_.OnLinkClick = [this] { desktop_.Open(about_.Handle(), kHomePage, L""); };
}

bool DesktopProgram::Start(const std::filesystem::path& folder) {
    if (!RunStartup(state_, view_, folder)) {
        return false;
    }
    if (state_.CloseRequested) {
        form1_.Close();
        return false;
    }
    // Only a completed start-up has a selection worth remembering.
    form1_.OnClose = [this] { FormClose(state_, view_); };
    saveStatus_.Started();
    return true;
}

void DesktopProgram::Run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        view_.ShowError(CurrentError());
    }
    // Handlers change check marks without the lists telling.
    saveStatus_.Update();
}

void DesktopProgram::OnEvent(const TControlEvent& event) {
    const auto picked = [&event](TControlId control) {
        return event.Control == control && event.Kind == TEventKind::Picked;
    };
    const auto toggled = [&event](TControlId control) {
        return event.Control == control && event.Kind == TEventKind::Toggled;
    };
    const int line = event.Line;
    const bool checked = event.Checked;
    if (picked(CLBSceneries)) {
        Run([this, line] { CLBSceneriesClick(state_, view_, line); });
    } else if (picked(LBTracks)) {
        const int scenery = SelectedLine(form1_.Control(CLBSceneries));
        Run([this, scenery, line] { LBTracksClick(state_, view_, scenery, line); });
    } else if (picked(CLBMissions)) {
        Run([this, line] { CLBMissionsClick(state_, view_, line); });
    } else if (picked(CBCars)) {
        Run([this, line] { CBCarsChange(state_, view_, line); });
    } else if (toggled(CLBSceneries)) {
        Run([this, line, checked] { CLBSceneriesClickCheck(state_, view_, line, checked); });
    } else if (toggled(CLBMissions)) {
        Run([this, line, checked] { CLBMissionsClickCheck(state_, view_, line, checked); });
    } else if (toggled(CLBProfiles)) {
        Run([this, line, checked] { CLBProfilesClickCheck(state_, view_, line, checked); });
    } else if (event.Kind == TEventKind::Clicked) {
        switch (event.Control) {
            case ScAll:
            case ScNone: {
                const auto page = static_cast<TPage>(form1_.CurrentPage());
                const bool selectAll = event.Control == ScAll;
                Run([this, page, selectAll] { ScAllClick(state_, view_, page, selectAll); });
                break;
            }
            case SaveAllChanges:
                Run([this] { SaveClick(); });
                break;
            case SaveAndRunZR9:
                Run([this] { SaveAndRunZR9Click(); });
                break;
            case About:
                AboutClick();
                break;
            default:
                if (const auto option = OptionOf(event.Control)) {
                    Run([this, option, checked] {
                        OptionBoxClick(state_, view_, *option, checked);
                    });
                }
                break;
        }
    }
}

void DesktopProgram::SaveAndRunZR9Click() {
    // A save that stopped leaves the game unstarted and the window open; a game that cannot be
    // started leaves the window open too, the save done, and Run says why.
    if (SaveClick()) {
        StartGame(desktop_, form1_.Handle(), PathFromUtf8(state_.GameFolder));
        form1_.Close();
    }
}

bool DesktopProgram::SaveClick() {
    TSaveReport report;
    const bool saved = SaveAllChangesClick(state_, view_, clock_, report);
    if (saved) {
        saveStatus_.Saved(clock_.Now(), report.Written);
    }
    return saved;
}

void DesktopProgram::AboutClick() {
    // Not modal: the main window stays usable.
    HWND box = about_.Handle();
    ShowWindow(box, SW_SHOW);
    SetForegroundWindow(box);
    SetDlgItemTextW(box, LTitle1, L"Zyrax 9 Manager");
    SetDlgItemTextW(box, LTitle2, L"");
    SetDlgItemTextW(box, LVersi, ToScreen(kVersionText).c_str());
    SetDlgItemTextW(box, LDescr, L"Manages all ZR9 addons.");
}

}  // namespace zr9::win32
