#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <vector>

#include "desktop/Commands.h"
#include "gui/qt/InfoBox.h"
#include "view/View.h"

namespace zr9::gui {

// The main window: the profiles, options and commands in a column on the left, the cars,
// sceneries and missions on three pages beside it. Controls carry their names as object
// names. It knows nothing of the catalogue: the view fills it and the handlers are connected
// to its controls from outside. Its command buttons and the items of its lists' context menus
// are made from the command table, each named as its command.
class TForm1 final : public QWidget {
  public:
    explicit TForm1(const TCommandTable& commands);

    // The buttons of the commands, in table order; nullptr for an item of a context menu.
    const std::vector<QPushButton*>& CommandButtons() const { return commandButtons_; }
    // The context menus' items, in table order; nullptr for a button.
    const std::vector<QAction*>& CommandActions() const { return commandActions_; }
    // A list box by its id; nullptr for the drop-down list CBCars.
    QListWidget* ListBox(TListId list) const;
    QCheckBox* OptionBox(TOptionBox box) const;

    // Runs when the window closes (whatever closes it), if set.
    std::function<void()> OnClose;
    // Runs when a zip archive or a folder is dropped on the window, with its path (UTF-8), if
    // set.
    std::function<void(const std::string& source)> OnAddonSourceDropped;

    // Columns of CLBSceneries as FormResize last set them: 0 is the plain list.
    int SceneryColumns() const { return sceneryColumns_; }

    // The column. The buttons of the standard commands by their names.
    QListWidget* CLBProfiles = nullptr;
    QGroupBox* GB143 = nullptr;
    QCheckBox* R_SceneryBG = nullptr;
    QCheckBox* R_WriteKM = nullptr;
    QCheckBox* r_Stats = nullptr;
    QGroupBox* GBCheats = nullptr;
    QCheckBox* Cheat_AllCarsTracks = nullptr;
    QPushButton* ScAll = nullptr;
    QPushButton* ScNone = nullptr;
    QPushButton* SaveAllChanges = nullptr;
    QPushButton* SaveAndRunZR9 = nullptr;
    QPushButton* About = nullptr;
    // Under the buttons: whether the check marks are saved.
    QLabel* SaveStatusLine = nullptr;

    QTabWidget* PageControl1 = nullptr;
    // Page "Cars".
    QLabel* Label141 = nullptr;
    QComboBox* CBCars = nullptr;
    QListWidget* ListCars2 = nullptr;
    InfoBox* CarInfo = nullptr;
    // Page "Sceneries".
    QLabel* Label127 = nullptr;
    QListWidget* CLBSceneries = nullptr;
    QListWidget* LBTracks = nullptr;
    InfoBox* TrackInfo = nullptr;
    InfoBox* SceneryInfo = nullptr;
    // Page "Missions".
    QListWidget* CLBMissions = nullptr;
    InfoBox* MissionInfo = nullptr;
    QTreeWidget* TWMissions = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildColumn(const TCommandTable& commands);
    void AddCommandButtons(const TCommandTable& commands, QVBoxLayout* layout, QWidget* column);
    QWidget* BuildCarsPage();
    QWidget* BuildSceneriesPage();
    QWidget* BuildMissionsPage();
    // CLBSceneries lays its lines out in as many columns of 150 pixels as its width holds.
    void FormResize();
    // Opens at the least size, or at what the screen's free area leaves of it, centred there.
    void FitTheScreen();

    std::vector<QPushButton*> commandButtons_;
    std::vector<QAction*> commandActions_;
    int sceneryColumns_ = 0;
    QSize leastSize_;
    bool centred_ = false;
};

}  // namespace zr9::gui
