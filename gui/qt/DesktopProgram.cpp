#include "gui/qt/DesktopProgram.h"

#include <QMenu>
#include <set>

#include "gui/qt/SplashWindow.h"

namespace zr9::gui {

DesktopProgram::DesktopProgram(const TDesktopServices& desktop, const Clock& clock,
                               const TCommandTable& commands)
    : form1_(commands),
      about_(&form1_),
      backups_(&form1_),
      view_(form1_, about_, backups_, new TForm2, desktop),
      shell_(view_, view_, clock, commands) {
    form1_.OnClose = [this] { shell_.Close(); };
    form1_.OnAddonSourceDropped = [this](const std::string& source) {
        shell_.InstallSource(source);
    };
    backups_.OnRestore = [this](int line) { shell_.RestoreBackup(line); };
    ConnectControls(desktop);
    ConnectContextMenus(desktop);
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
        if (QPushButton* button = form1_.CommandButtons()[index]) {
            QObject::connect(button, &QPushButton::clicked, &form1_,
                             [this, index] { shell_.RunCommand(index); });
        }
    }
    about_.OnLinkClick = [&desktop] { desktop.OpenUrl(QUrl(QLatin1String(kHomePage))); };
}

void DesktopProgram::ConnectContextMenus(const TDesktopServices& desktop) {
    const TCommandTable& commands = shell_.Commands();
    std::set<TListId> lists;
    for (const TCommand& command : commands) {
        if (command.Place == TCommandPlace::ContextMenu) {
            lists.insert(command.List);
        }
    }
    for (const TListId id : lists) {
        QListWidget* list = form1_.ListBox(id);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(
            list, &QWidget::customContextMenuRequested, list,
            [this, &desktop, list, id](const QPoint& at) {
                QListWidgetItem* line = list->itemAt(at);
                if (line == nullptr) {
                    return;
                }
                // The menu acts on the line it was opened on.
                list->setCurrentItem(line, QItemSelectionModel::ClearAndSelect);
                QMenu menu(&form1_);
                const TCommandTable& table = shell_.Commands();
                for (std::size_t index = 0; index < table.size(); ++index) {
                    if (table[index].Place == TCommandPlace::ContextMenu &&
                        table[index].List == id) {
                        menu.addAction(form1_.CommandActions()[index]);
                    }
                }
                QAction* chosen = desktop.ShowMenu(menu, list->viewport()->mapToGlobal(at));
                const auto& actions = form1_.CommandActions();
                const auto index = std::find(actions.begin(), actions.end(), chosen);
                if (chosen != nullptr && chosen->isEnabled() && index != actions.end()) {
                    shell_.RunCommand(static_cast<std::size_t>(index - actions.begin()));
                }
            });
    }
}

}  // namespace zr9::gui
