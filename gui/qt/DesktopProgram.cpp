#include "gui/qt/DesktopProgram.h"

#include "app/InfoPanes.h"
#include "app/SelectionHandlers.h"
#include "app/Startup.h"
#include "gui/qt/GameStarter.h"
#include "gui/qt/SaveStatus.h"
#include "gui/qt/SplashWindow.h"

namespace zr9::gui {

DesktopProgram::DesktopProgram(const TDesktopServices& desktop, const Clock& clock)
    : desktop_(desktop),
      about_(&form1_),
      view_(form1_, new TForm2, desktop),
      session_(view_, clock) {
    form1_.OnClose = [this] { session_.Close(); };
    ConnectHandlers();
}

DesktopProgram::~DesktopProgram() {
    view_.CloseSplash();
}

bool DesktopProgram::Start(const std::filesystem::path& folder) {
    if (!session_.Start(folder)) {
        form1_.close();
        return false;
    }
    ShowSaveStatus(form1_, session_);
    return true;
}

void DesktopProgram::Run(const DesktopSession::THandler& handler) {
    session_.Run(handler);
    // Handlers change check marks without the lists telling.
    ShowSaveStatus(form1_, session_);
}

namespace {

// The picked line of a list, or -1 when none is.
int PickedLine(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

}  // namespace

void DesktopProgram::ConnectCheckList(QListWidget* list,
                                      void (*clickCheck)(TState&, View&, int, bool)) {
    QObject::connect(list, &QListWidget::itemChanged, list,
                     [this, list, clickCheck](QListWidgetItem* item) {
                         // The toggled line becomes the selected line, as a click on its text would
                         // make it.
                         if (!item->isSelected()) {
                             list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
                         }
                         const int line = list->row(item);
                         const bool checked = item->checkState() == Qt::Checked;
                         Run([clickCheck, line, checked](auto& state, auto& view) {
                             clickCheck(state, view, line, checked);
                         });
                     });
}

void DesktopProgram::ConnectOptionBox(QCheckBox* box, TOptionBox option) {
    QObject::connect(box, &QCheckBox::toggled, &form1_, [this, option](bool checked) {
        Run([option, checked](auto& state, auto& view) {
            OptionBoxClick(state, view, option, checked);
        });
    });
}

void DesktopProgram::ConnectHandlers() {
    using TPickHandler = std::function<void(TState&, View&, int)>;
    const auto onSelection = [this](QListWidget* list, const TPickHandler& click) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, list, click] {
            Run([list, click](auto& state, auto& view) { click(state, view, PickedLine(list)); });
        });
    };
    onSelection(form1_.CLBSceneries, CLBSceneriesClick);
    onSelection(form1_.LBTracks, [this](TState& state, View& view, int track) {
        LBTracksClick(state, view, PickedLine(form1_.CLBSceneries), track);
    });
    onSelection(form1_.CLBMissions, CLBMissionsClick);
    ConnectCheckList(form1_.CLBSceneries, CLBSceneriesClickCheck);
    ConnectCheckList(form1_.CLBMissions, CLBMissionsClickCheck);
    ConnectCheckList(form1_.CLBProfiles, CLBProfilesClickCheck);
    QObject::connect(form1_.CBCars, &QComboBox::activated, form1_.CBCars, [this] {
        Run([this](auto& state, auto& view) {
            CBCarsChange(state, view, form1_.CBCars->currentIndex());
        });
    });

    for (const bool selectAll : {true, false}) {
        QObject::connect(selectAll ? form1_.ScAll : form1_.ScNone, &QPushButton::clicked, &form1_,
                         [this, selectAll] {
                             Run([this, selectAll](auto& state, auto& view) {
                                 const auto page =
                                     static_cast<TPage>(form1_.PageControl1->currentIndex());
                                 ScAllClick(state, view, page, selectAll);
                             });
                         });
    }
    QObject::connect(form1_.SaveAllChanges, &QPushButton::clicked, &form1_,
                     [this] { SaveClick(); });
    ConnectOptionBox(form1_.R_SceneryBG, TOptionBox::R_SceneryBG);
    ConnectOptionBox(form1_.R_WriteKM, TOptionBox::R_WriteKM);
    ConnectOptionBox(form1_.r_Stats, TOptionBox::r_Stats);
    ConnectOptionBox(form1_.Cheat_AllCarsTracks, TOptionBox::Cheat_AllCarsTracks);
    QObject::connect(form1_.SaveAndRunZR9, &QPushButton::clicked, &form1_,
                     [this] { Run([this](auto&, auto&) { SaveAndRunZR9Click(); }); });
    QObject::connect(form1_.About, &QPushButton::clicked, &form1_, [this] { AboutClick(); });
    about_.OnLinkClick = [this] { desktop_.OpenUrl(QUrl(QLatin1String(kHomePage))); };
}

void DesktopProgram::SaveAndRunZR9Click() {
    // A save that stopped leaves the game unstarted and the window open; a game that cannot be
    // started leaves the window open too, the save done, and Run says why.
    if (SaveClick()) {
        StartGame(desktop_, session_.State().GameFolder);
        form1_.close();
    }
}

bool DesktopProgram::SaveClick() {
    const bool saved = session_.Save();
    ShowSaveStatus(form1_, session_);
    return saved;
}

void DesktopProgram::AboutClick() {
    // Not modal: the main window stays usable.
    about_.show();
    about_.raise();
    about_.activateWindow();
    about_.LTitle1->setText(QStringLiteral("Zyrax 9 Manager"));
    about_.LTitle2->setText(QString());
    about_.LVersi->setText(QLatin1String(kVersionText));
    about_.LDescr->setText(QStringLiteral("Manages all ZR9 addons."));
}

}  // namespace zr9::gui
