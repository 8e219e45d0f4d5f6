#include "gui/qt/MainWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace zr9::gui {

namespace {

// The client area the window opens with, and the least it can be made.
constexpr int kClientWidth = 712;
constexpr int kClientHeight = 501;
// What a title bar and borders may take before the window system tells.
constexpr QSize kFrameAllowance(16, 40);
constexpr int kColumnWidth = 145;
// Each column of the scenery list is given this many pixels of its width.
constexpr int kSceneryColumnWidth = 150;

QCheckBox* OptionBox(const char* name, const QString& caption, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

}  // namespace

TForm1::TForm1()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form1"));
    // The controls scroll in a window smaller than their least size, on a small or magnified
    // screen.
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto* content = new QWidget(scroller);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    layout->addWidget(BuildColumn());

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(BuildCarsPage(), QStringLiteral("Cars"));
    PageControl1->addTab(BuildSceneriesPage(), QStringLiteral("Sceneries"));
    PageControl1->addTab(BuildMissionsPage(), QStringLiteral("Missions"));
    PageControl1->setCurrentIndex(1);
    layout->addWidget(PageControl1, 1);

    scroller->setWidget(content);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(scroller);

    // Never smaller than the size it opens with, unless the screen is; larger gives the
    // scenery list columns. The style's sizes count only once it has been applied.
    ensurePolished();
    content->ensurePolished();
    leastSize_ = content->minimumSizeHint().expandedTo(QSize(kClientWidth, kClientHeight));
    content->setMinimumSize(leastSize_);
    FitTheScreen();
    CLBSceneries->installEventFilter(this);
}

QWidget* TForm1::BuildColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    layout->addWidget(new QLabel(QStringLiteral("Player profiles:"), column));
    CLBProfiles = new QListWidget(column);
    CLBProfiles->setObjectName(QStringLiteral("CLBProfiles"));
    CLBProfiles->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    layout->addWidget(CLBProfiles, 1);

    GB143 = new QGroupBox(QStringLiteral("  MPX version features  "), column);
    GB143->setObjectName(QStringLiteral("GB143"));
    auto* scriptOptions = new QVBoxLayout(GB143);
    scriptOptions->setContentsMargins(4, 2, 2, 2);
    scriptOptions->setSpacing(0);
    R_SceneryBG = OptionBox("R_SceneryBG", QStringLiteral("Scenery images in menu"), true, GB143);
    R_WriteKM = OptionBox("R_WriteKM", QStringLiteral("Show mileage in menu"), false, GB143);
    r_Stats = OptionBox("r_Stats", QStringLiteral("Show advanced stats"), false, GB143);
    for (QCheckBox* box : {R_SceneryBG, R_WriteKM, r_Stats}) {
        scriptOptions->addWidget(box);
    }
    layout->addWidget(GB143);

    GBCheats = new QGroupBox(QStringLiteral("  Cheats  "), column);
    GBCheats->setObjectName(QStringLiteral("GBCheats"));
    auto* cheats = new QVBoxLayout(GBCheats);
    cheats->setContentsMargins(4, 2, 2, 2);
    Cheat_AllCarsTracks =
        OptionBox("Cheat_AllCarsTracks", QStringLiteral("Buy all cars and tracks"), true, GBCheats);
    cheats->addWidget(Cheat_AllCarsTracks);
    layout->addWidget(GBCheats);

    auto* selectButtons = new QHBoxLayout;
    selectButtons->setSpacing(4);
    ScAll = Button("ScAll", QStringLiteral("Select all"), column);
    ScNone = Button("ScNone", QStringLiteral("Select none"), column);
    selectButtons->addWidget(ScAll);
    selectButtons->addWidget(ScNone);
    layout->addLayout(selectButtons);

    SaveAllChanges = Button("SaveAllChanges", QStringLiteral("Save all changes"), column);
    SaveAllChanges->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // "&&" shows one ampersand; a single one would mark a keyboard accelerator.
    SaveAndRunZR9 = Button("SaveAndRunZR9", QStringLiteral("Save && Run ZR9"), column);
    SaveAndRunZR9->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    About = Button("About", QStringLiteral("About"), column);
    About->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    for (QPushButton* button : {SaveAllChanges, SaveAndRunZR9, About}) {
        button->setMinimumHeight(30);
        layout->addWidget(button);
    }
    SaveStatusLine = new QLabel(column);
    SaveStatusLine->setObjectName(QStringLiteral("SaveStatusLine"));
    SaveStatusLine->setTextFormat(Qt::PlainText);
    // One line's height whether it reads something or not: the column never jumps.
    SaveStatusLine->setFixedHeight(SaveStatusLine->fontMetrics().height());
    layout->addWidget(SaveStatusLine);
    // Wider only where the desktop's font needs more room for the option captions.
    column->setFixedWidth(qMax(kColumnWidth, column->sizeHint().width()));
    return column;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (OnClose) {
        OnClose();
    }
    event->accept();
}

void TForm1::FitTheScreen() {
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return;
    }
    // The title bar and borders, once the window system has put them on; a guess before.
    const QSize frame = (frameGeometry().size() - size()).expandedTo(kFrameAllowance);
    const QSize room = shown->availableGeometry().size() - frame;
    setMinimumSize(leastSize_.boundedTo(room));
    resize(leastSize_.boundedTo(room));
    move(shown->availableGeometry().center() - frameGeometry().center() + pos());
}

void TForm1::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        FitTheScreen();
    }
    QWidget::showEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CLBSceneries && event->type() == QEvent::Resize) {
        FormResize();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::FormResize() {
    int columns = CLBSceneries->width() / kSceneryColumnWidth;
    if (columns == 1) {
        columns = 0;
    }
    sceneryColumns_ = columns;
    if (columns == 0) {
        CLBSceneries->setWrapping(false);
        CLBSceneries->setGridSize(QSize());
        return;
    }
    // Lines run down the first column, then the next, side by side.
    const int lineHeight = qMax(CLBSceneries->fontMetrics().height(),
                                style()->pixelMetric(QStyle::PM_IndicatorHeight)) +
                           4;
    CLBSceneries->setFlow(QListView::TopToBottom);
    CLBSceneries->setWrapping(true);
    CLBSceneries->setGridSize(QSize(CLBSceneries->width() / columns, lineHeight));
}

}  // namespace zr9::gui
