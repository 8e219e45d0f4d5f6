#include "gui/win32/DesktopProgram.h"

#include <optional>

#include "app/InfoPanes.h"
#include "app/SelectionHandlers.h"
#include "app/Startup.h"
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
      about_(form1_.Handle()),
      view_(form1_, std::make_unique<TForm2>(), desktop),
      session_(view_, clock),
      saveStatus_(form1_) {
    form1_.OnEvent = [this](const TControlEvent& event) { OnEvent(event); };
    form1_.OnClose = [this] { session_.Close(); };
    about_.OnLinkClick = [this] { desktop_.Open(about_.Handle(), kHomePage, L""); };
}

bool DesktopProgram::Start(const std::filesystem::path& folder) {
    if (!session_.Start(folder)) {
        form1_.Close();
        return false;
    }
    saveStatus_.Show(session_.StatusLine(), session_.FilesWritten());
    return true;
}

void DesktopProgram::Run(const DesktopSession::THandler& handler) {
    session_.Run(handler);
    // Handlers change check marks without the lists telling.
    saveStatus_.Show(session_.StatusLine(), session_.FilesWritten());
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
        Run([line](auto& state, auto& view) { CLBSceneriesClick(state, view, line); });
    } else if (picked(LBTracks)) {
        const int scenery = SelectedLine(form1_.Control(CLBSceneries));
        Run([scenery, line](auto& state, auto& view) {
            LBTracksClick(state, view, scenery, line);
        });
    } else if (picked(CLBMissions)) {
        Run([line](auto& state, auto& view) { CLBMissionsClick(state, view, line); });
    } else if (picked(CBCars)) {
        Run([line](auto& state, auto& view) { CBCarsChange(state, view, line); });
    } else if (toggled(CLBSceneries)) {
        Run([line, checked](auto& state, auto& view) {
            CLBSceneriesClickCheck(state, view, line, checked);
        });
    } else if (toggled(CLBMissions)) {
        Run([line, checked](auto& state, auto& view) {
            CLBMissionsClickCheck(state, view, line, checked);
        });
    } else if (toggled(CLBProfiles)) {
        Run([line, checked](auto& state, auto& view) {
            CLBProfilesClickCheck(state, view, line, checked);
        });
    } else if (event.Kind == TEventKind::Clicked) {
        switch (event.Control) {
            case ScAll:
            case ScNone: {
                const auto page = static_cast<TPage>(form1_.CurrentPage());
                const bool selectAll = event.Control == ScAll;
                Run([page, selectAll](auto& state, auto& view) {
                    ScAllClick(state, view, page, selectAll);
                });
                break;
            }
            case SaveAllChanges:
                SaveClick();
                break;
            case SaveAndRunZR9:
                Run([this](auto&, auto&) { SaveAndRunZR9Click(); });
                break;
            case About:
                AboutClick();
                break;
            default:
                if (const auto option = OptionOf(event.Control)) {
                    Run([option, checked](auto& state, auto& view) {
                        OptionBoxClick(state, view, *option, checked);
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
        StartGame(desktop_, form1_.Handle(), PathFromUtf8(session_.State().GameFolder));
        form1_.Close();
    }
}

bool DesktopProgram::SaveClick() {
    const bool saved = session_.Save();
    saveStatus_.Show(session_.StatusLine(), session_.FilesWritten());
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
