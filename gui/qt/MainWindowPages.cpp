// The three pages of the main window.
#include <QGridLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "desktop/WindowTexts.h"
#include "gui/qt/LayoutScale.h"
#include "gui/qt/MainWindow.h"
#include "gui/qt/Text.h"

namespace zr9::gui {

namespace {

QListWidget* List(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    return list;
}

// A page of two columns: the left one takes what width the window gives.
QGridLayout* TwoColumns(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, LayoutPixels(page, kRightColumnWidth));
    return grid;
}

}  // namespace

QWidget* TForm1::BuildCarsPage() {
    auto* page = new QWidget;
    QGridLayout* grid = TwoColumns(page);

    Label141 = new QLabel(ToScreen(kAvailableCarsCaption), page);
    Label141->setObjectName(QStringLiteral("Label141"));
    Label141->setTextFormat(Qt::PlainText);
    CBCars = new QComboBox(page);
    CBCars->setObjectName(QStringLiteral("CBCars"));
    CBCars->setMaxVisibleItems(kCarListLines);
    // Styles that drop a non-editable list down as a menu (Fusion among them) ignore the
    // number of lines and grow it to the screen's height with scroll arrows; a plain list
    // shows the 28 lines with a scroll bar.
    CBCars->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    // Fusion turns the list's scroll bar off all the same.
    CBCars->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    CarInfo = new InfoBox(QStringLiteral("CarInfo"), TInfoBox::CarInfo, page);
    auto* hint = new QGroupBox(ToScreen(kHintTitle), page);
    auto* hintText = new QLabel(ToScreen(kHintText), hint);
    hintText->setWordWrap(true);
    auto* markerLegend = new QLabel(ToScreen(kAddonCarMarkerLegend), hint);
    markerLegend->setObjectName(QStringLiteral("CarMarkerLegend"));
    markerLegend->setTextFormat(Qt::PlainText);
    markerLegend->setWordWrap(true);
    auto* hintLines = new QVBoxLayout(hint);
    hintLines->addWidget(hintText);
    hintLines->addWidget(markerLegend);

    auto* menuLabel = new QLabel(ToScreen(kCarsMenuCaption), page);
    ListCars2 = List("ListCars2", page);
    Label141->setBuddy(CBCars);
    menuLabel->setBuddy(ListCars2);

    grid->addWidget(Label141, 0, 0);
    grid->addWidget(CBCars, 1, 0);
    grid->addWidget(CarInfo, 2, 0);
    grid->addWidget(hint, 3, 0);
    grid->setRowStretch(4, 1);
    grid->addWidget(menuLabel, 0, 1);
    grid->addWidget(ListCars2, 1, 1, 4, 1);
    return page;
}

QWidget* TForm1::BuildSceneriesPage() {
    auto* page = new QWidget;
    QGridLayout* grid = TwoColumns(page);

    Label127 = new QLabel(ToScreen(kAvailableSceneriesCaption), page);
    Label127->setObjectName(QStringLiteral("Label127"));
    Label127->setTextFormat(Qt::PlainText);
    CLBSceneries = List("CLBSceneries", page);
    SceneryInfo = new InfoBox(QStringLiteral("SceneryInfo"), TInfoBox::SceneryInfo, page);
    auto* tracksLabel = new QLabel(ToScreen(kSceneryTracksCaption), page);
    LBTracks = List("LBTracks", page);
    TrackInfo = new InfoBox(QStringLiteral("TrackInfo"), TInfoBox::TrackInfo, page);
    Label127->setBuddy(CLBSceneries);
    tracksLabel->setBuddy(LBTracks);

    grid->addWidget(Label127, 0, 0);
    grid->addWidget(CLBSceneries, 1, 0);
    grid->addWidget(SceneryInfo, 2, 0);
    grid->addWidget(tracksLabel, 0, 1);
    grid->addWidget(LBTracks, 1, 1);
    grid->addWidget(TrackInfo, 2, 1);
    grid->setRowStretch(1, 1);
    return page;
}

QWidget* TForm1::BuildMissionsPage() {
    auto* page = new QWidget;
    QGridLayout* grid = TwoColumns(page);

    auto* missionsLabel = new QLabel(ToScreen(kAvailableMissionsCaption), page);
    CLBMissions = List("CLBMissions", page);
    MissionInfo = new InfoBox(QStringLiteral("MissionInfo"), TInfoBox::MissionInfo, page);
    auto* stockLabel = new QLabel(ToScreen(kStockMissionsCaption), page);
    TWMissions = new QTreeWidget(page);
    TWMissions->setObjectName(QStringLiteral("TWMissions"));
    TWMissions->setHeaderHidden(true);
    missionsLabel->setBuddy(CLBMissions);
    stockLabel->setBuddy(TWMissions);
    // The column grows with the longest name; the view scrolls sideways instead of cutting.
    TWMissions->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TWMissions->header()->setStretchLastSection(false);
    connect(TWMissions, &QTreeWidget::currentItemChanged, TWMissions, [](QTreeWidgetItem* current) {
        if (current != nullptr) {
            current->setExpanded(true);
        }
    });

    grid->addWidget(missionsLabel, 0, 0);
    grid->addWidget(CLBMissions, 1, 0);
    grid->addWidget(MissionInfo, 2, 0);
    grid->addWidget(stockLabel, 0, 1);
    grid->addWidget(TWMissions, 1, 1, 2, 1);
    grid->setRowStretch(1, 1);
    return page;
}

}  // namespace zr9::gui
