#include "gui/qt/DesktopProgram.h"

#include "gui/qt/GameStarter.h"
#include "gui/qt/SplashWindow.h"
#include "gui/qt/Text.h"

namespace zr9::gui {

namespace {

// The picked line of a list, or -1 when none is.
int PickedLineOf(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

}  // namespace

DesktopProgram::DesktopProgram(const TDesktopServices& desktop, const Clock& clock,
                               const TCommandTable& commands)
    : desktop_(desktop),
      form1_(commands),
      about_(&form1_),
      view_(form1_, new TForm2, desktop),
      shell_(view_, *this, clock, commands) {
    form1_.OnClose = [this] { shell_.Close(); };
    ConnectControls();
}

DesktopProgram::~DesktopProgram() {
    view_.CloseSplash();
}

void DesktopProgram::ConnectControls() {
    const auto onPick = [this](QListWidget* list, TListId id) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                         [this, list, id] { shell_.LinePicked(id, PickedLineOf(list)); });
    };
    onPick(form1_.CLBSceneries, TListId::CLBSceneries);
    onPick(form1_.LBTracks, TListId::LBTracks);
    onPick(form1_.CLBMissions, TListId::CLBMissions);
    QObject::connect(form1_.CBCars, &QComboBox::activated, form1_.CBCars,
                     [this] { shell_.LinePicked(TListId::CBCars, form1_.CBCars->currentIndex()); });

    const auto onToggle = [this](QListWidget* list, TListId id) {
        QObject::connect(
            list, &QListWidget::itemChanged, list, [this, list, id](QListWidgetItem* item) {
                // The toggled line becomes the selected line, as a click on its text would make it.
                if (!item->isSelected()) {
                    list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
                }
                shell_.LineToggled(id, list->row(item), item->checkState() == Qt::Checked);
            });
    };
    onToggle(form1_.CLBSceneries, TListId::CLBSceneries);
    onToggle(form1_.CLBMissions, TListId::CLBMissions);
    onToggle(form1_.CLBProfiles, TListId::CLBProfiles);

    for (const TOptionBox option : {TOptionBox::R_SceneryBG, TOptionBox::R_WriteKM,
                                    TOptionBox::r_Stats, TOptionBox::Cheat_AllCarsTracks}) {
        QObject::connect(form1_.OptionBox(option), &QCheckBox::toggled, &form1_,
                         [this, option](bool checked) { shell_.OptionToggled(option, checked); });
    }
    for (std::size_t index = 0; index < form1_.CommandButtons().size(); ++index) {
        QObject::connect(form1_.CommandButtons()[index], &QPushButton::clicked, &form1_,
                         [this, index] { shell_.RunCommand(index); });
    }
    about_.OnLinkClick = [this] { desktop_.OpenUrl(QUrl(QLatin1String(kHomePage))); };
}

TPage DesktopProgram::CurrentPage() const {
    return static_cast<TPage>(form1_.PageControl1->currentIndex());
}

int DesktopProgram::PickedLine(TListId list) const {
    return list == TListId::CLBSceneries ? PickedLineOf(form1_.CLBSceneries) : -1;
}

void DesktopProgram::ShowAboutBox(const TAboutTexts& texts) {
    about_.show();
    about_.raise();
    about_.activateWindow();
    about_.LTitle1->setText(ToScreen(texts.Title1));
    about_.LTitle2->setText(ToScreen(texts.Title2));
    about_.LVersi->setText(ToScreen(texts.Version));
    about_.LDescr->setText(ToScreen(texts.Description));
}

void DesktopProgram::ShowSaveStatus(const std::string& line, const std::string& tip) {
    form1_.SaveStatusLine->setText(ToScreen(line));
    form1_.SaveStatusLine->setToolTip(ToScreen(tip));
}

void DesktopProgram::EnableCommand(std::size_t index, bool enabled) {
    form1_.CommandButtons()[index]->setEnabled(enabled);
}

void DesktopProgram::Launch(const TLaunchPlan& plan) {
    CarryOutLaunch(desktop_, plan);
}

void DesktopProgram::CloseMainWindow() {
    form1_.close();
}

}  // namespace zr9::gui
