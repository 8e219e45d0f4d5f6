// The three pages of the main window.
#include <QGridLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "gui/qt/MainWindow.h"

namespace zr9::gui {

namespace {

// The right-hand column of a page: the track list, the car menu, the mission tree, with the
// info boxes beside them.
constexpr int kRightColumnWidth = 240;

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
    grid->setColumnMinimumWidth(1, kRightColumnWidth);
    return grid;
}

}  // namespace

QWidget* TForm1::BuildCarsPage() {
    auto* page = new QWidget;
    QGridLayout* grid = TwoColumns(page);

    Label141 = new QLabel(QStringLiteral("Available cars:"), page);
    Label141->setObjectName(QStringLiteral("Label141"));
    Label141->setTextFormat(Qt::PlainText);
    CBCars = new QComboBox(page);
    CBCars->setObjectName(QStringLiteral("CBCars"));
    CBCars->setMaxVisibleItems(28);
    // Styles that drop a non-editable list down as a menu (Fusion among them) ignore the
    // number of lines and grow it to the screen's height with scroll arrows; a plain list
    // shows the 28 lines with a scroll bar.
    CBCars->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    // Fusion turns the list's scroll bar off all the same.
    CBCars->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    CarInfo = new InfoBox(
        QStringLiteral("CarInfo"), QStringLiteral("  Car Info  "),
        {QStringLiteral("Folder"), QStringLiteral("Score"), QStringLiteral("Menu Class")}, page);
    auto* hint = new QGroupBox(QStringLiteral("  Hint  "), page);
    auto* hintText =
        new QLabel(QStringLiteral("Cars organized in groups same way they are in ZR9 menu"), hint);
    hintText->setWordWrap(true);
    (new QVBoxLayout(hint))->addWidget(hintText);

    auto* menuLabel = new QLabel(QStringLiteral("Cars menu order"), page);
    ListCars2 = List("ListCars2", page);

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

    Label127 = new QLabel(QStringLiteral("Available sceneries:"), page);
    Label127->setObjectName(QStringLiteral("Label127"));
    Label127->setTextFormat(Qt::PlainText);
    CLBSceneries = List("CLBSceneries", page);
    SceneryInfo = new InfoBox(
        QStringLiteral("SceneryInfo"), QStringLiteral("  Scenery Info  "),
        {QStringLiteral("Engine Name"), QStringLiteral("Free-ride track"), QStringLiteral("Author"),
         QStringLiteral("Converter"), QStringLiteral("Contact"), QStringLiteral("Comment")},
        page);
    auto* tracksLabel = new QLabel(QStringLiteral("Scenery tracks:"), page);
    LBTracks = List("LBTracks", page);
    TrackInfo = new InfoBox(
        QStringLiteral("TrackInfo"), QStringLiteral("  Track Info  "),
        {QStringLiteral("Track ID"), QStringLiteral("Checkpoint"), QStringLiteral("Length"),
         QStringLiteral("Direction"), QStringLiteral("Waypoint"), QStringLiteral("Menu Image"),
         QStringLiteral("Type"), QStringLiteral("Sections")},
        page);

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

    auto* missionsLabel = new QLabel(QStringLiteral("Available missions:"), page);
    CLBMissions = List("CLBMissions", page);
    MissionInfo = new InfoBox(
        QStringLiteral("MissionInfo"), QStringLiteral("  Mission Info  "),
        {QStringLiteral("Name"), QStringLiteral("Races"), QStringLiteral("Award Cash"),
         QStringLiteral("Result type"), QStringLiteral("Score to open"),
         QStringLiteral("Mission Class"), QStringLiteral("EventCode"), QStringLiteral("Author"),
         QStringLiteral("Contact"), QStringLiteral("Comment")},
        page);
    auto* stockLabel = new QLabel(QStringLiteral("Stock missions:"), page);
    TWMissions = new QTreeWidget(page);
    TWMissions->setObjectName(QStringLiteral("TWMissions"));
    TWMissions->setHeaderHidden(true);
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
