#include "gui/qt/DesktopProgram.h"

#include "gui/qt/SplashWindow.h"

namespace zr9::gui {

DesktopProgram::DesktopProgram(const TDesktopServices& desktop, const Clock& clock,
                               const TCommandTable& commands)
    : form1_(commands),
      about_(&form1_),
      view_(form1_, about_, new TForm2, desktop),
      shell_(view_, view_, clock, commands) {
    form1_.OnClose = [this] { shell_.Close(); };
    ConnectControls(desktop);
}

DesktopProgram::~DesktopProgram() {
    view_.CloseSplash();
}

void DesktopProgram::ConnectControls(const TDesktopServices& desktop) {
    const auto onPick = [this](QListWidget* list, TListId id) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                         [this, id] { shell_.LinePicked(id, view_.PickedLine(id)); });
    };
    onPick(form1_.CLBSceneries, TListId::CLBSceneries);
    onPick(form1_.LBTracks, TListId::LBTracks);
    onPick(form1_.CLBMissions, TListId::CLBMissions);
    QObject::connect(form1_.CBCars, &QComboBox::activated, form1_.CBCars, [this] {
        shell_.LinePicked(TListId::CBCars, view_.PickedLine(TListId::CBCars));
    });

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
    about_.OnLinkClick = [&desktop] { desktop.OpenUrl(QUrl(QLatin1String(kHomePage))); };
}

}  // namespace zr9::gui
