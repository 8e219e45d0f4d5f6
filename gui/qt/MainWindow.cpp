#include "gui/qt/MainWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "desktop/DroppedSource.h"
#include "desktop/WindowTexts.h"
#include "gui/qt/KeyboardAccess.h"
#include "gui/qt/LayoutScale.h"
#include "gui/qt/Text.h"

namespace zr9::gui {

namespace {

// What a title bar and borders may take before the window system tells.
constexpr QSize kFrameAllowance(16, 40);

QCheckBox* MakeOptionBox(const char* name, TOptionBox option, QWidget* parent) {
    const TOptionBoxText text = OptionBoxText(option);
    auto* box = new QCheckBox(ToScreen(text.Caption), parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(text.InitiallyChecked);
    return box;
}

QPushButton* Button(const TCommand& command, QWidget* parent) {
    auto* button = new QPushButton(ToScreen(command.Caption), parent);
    button->setObjectName(ToScreen(command.Name));
    button->setToolTip(ToScreen(command.Tip));
    return button;
}

QIcon PictureOf(const QStyle* style, TCommandPicture picture) {
    switch (picture) {
        case TCommandPicture::Save:
            return style->standardIcon(QStyle::SP_DialogSaveButton);
        case TCommandPicture::Run:
            return style->standardIcon(QStyle::SP_MediaPlay);
        case TCommandPicture::About:
            return style->standardIcon(QStyle::SP_MessageBoxInformation);
        case TCommandPicture::None:
            break;
    }
    return {};
}

}  // namespace

TForm1::TForm1(const TCommandTable& commands)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form1"));
    setAcceptDrops(true);
    // The controls scroll in a window smaller than their least size, on a small or magnified
    // screen.
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control, never to the frame around them.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    auto* content = new QWidget(scroller);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    layout->addWidget(BuildColumn(commands));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(BuildCarsPage(), ToScreen(kPageCaptions[0]));
    PageControl1->addTab(BuildSceneriesPage(), ToScreen(kPageCaptions[1]));
    PageControl1->addTab(BuildMissionsPage(), ToScreen(kPageCaptions[2]));
    PageControl1->setCurrentIndex(static_cast<int>(TPage::Sceneries));
    layout->addWidget(PageControl1, 1);

    scroller->setWidget(content);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(scroller);

    // Never smaller than the size it opens with, unless the screen is; larger gives the
    // scenery list columns. The style's sizes count only once it has been applied.
    ensurePolished();
    content->ensurePolished();
    leastSize_ = content->minimumSizeHint().expandedTo(
        QSize(LayoutPixels(this, kMainClientWidth), LayoutPixels(this, kMainClientHeight)));
    content->setMinimumSize(leastSize_);
    FitTheScreen();
    CLBSceneries->installEventFilter(this);
    FollowKeyboardAccess(*this, commands);
}

QWidget* TForm1::BuildColumn(const TCommandTable& commands) {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto* profilesLabel = new QLabel(ToScreen(kProfilesCaption), column);
    layout->addWidget(profilesLabel);
    CLBProfiles = new QListWidget(column);
    CLBProfiles->setObjectName(QStringLiteral("CLBProfiles"));
    profilesLabel->setBuddy(CLBProfiles);
    CLBProfiles->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // It takes what the options and commands leave of the column: two lines at least, where
    // the list's own least height would make the window taller than it opens.
    CLBProfiles->setMinimumHeight(2 * CLBProfiles->fontMetrics().height() +
                                  2 * CLBProfiles->frameWidth());
    layout->addWidget(CLBProfiles, 1);

    GB143 = new QGroupBox(ToScreen(kScriptOptionsTitle), column);
    GB143->setObjectName(QStringLiteral("GB143"));
    auto* scriptOptions = new QVBoxLayout(GB143);
    scriptOptions->setContentsMargins(4, 2, 2, 2);
    scriptOptions->setSpacing(0);
    R_SceneryBG = MakeOptionBox("R_SceneryBG", TOptionBox::R_SceneryBG, GB143);
    R_WriteKM = MakeOptionBox("R_WriteKM", TOptionBox::R_WriteKM, GB143);
    r_Stats = MakeOptionBox("r_Stats", TOptionBox::r_Stats, GB143);
    for (QCheckBox* box : {R_SceneryBG, R_WriteKM, r_Stats}) {
        scriptOptions->addWidget(box);
    }
    layout->addWidget(GB143);

    GBCheats = new QGroupBox(ToScreen(kCheatsTitle), column);
    GBCheats->setObjectName(QStringLiteral("GBCheats"));
    auto* cheats = new QVBoxLayout(GBCheats);
    cheats->setContentsMargins(4, 2, 2, 2);
    Cheat_AllCarsTracks =
        MakeOptionBox("Cheat_AllCarsTracks", TOptionBox::Cheat_AllCarsTracks, GBCheats);
    cheats->addWidget(Cheat_AllCarsTracks);
    layout->addWidget(GBCheats);

    AddCommandButtons(commands, layout, column);
    SaveStatusLine = new QLabel(column);
    SaveStatusLine->setObjectName(QStringLiteral("SaveStatusLine"));
    SaveStatusLine->setTextFormat(Qt::PlainText);
    // One line's height whether it reads something or not: the column never jumps.
    SaveStatusLine->setFixedHeight(SaveStatusLine->fontMetrics().height());
    layout->addWidget(SaveStatusLine);
    // Wider only where the desktop's font needs more room for the option captions.
    column->setFixedWidth(qMax(LayoutPixels(column, kColumnWidth), column->sizeHint().width()));
    return column;
}

void TForm1::AddCommandButtons(const TCommandTable& commands, QVBoxLayout* layout,
                               QWidget* column) {
    auto* selectRow = new QHBoxLayout;
    selectRow->setSpacing(4);
    layout->addLayout(selectRow);
    for (const TCommand& command : commands) {
        if (command.Place == TCommandPlace::ContextMenu) {
            auto* action = new QAction(ToScreen(command.Caption), this);
            action->setObjectName(ToScreen(command.Name));
            action->setToolTip(ToScreen(command.Tip));
            commandActions_.push_back(action);
            commandButtons_.push_back(nullptr);
            continue;
        }
        commandActions_.push_back(nullptr);
        QPushButton* button = Button(command, column);
        commandButtons_.push_back(button);
        if (command.Place == TCommandPlace::SelectRow) {
            selectRow->addWidget(button);
            continue;
        }
        button->setIcon(PictureOf(style(), command.Picture));
        button->setMinimumHeight(LayoutPixels(button, kCommandButtonHeight));
        layout->addWidget(button);
    }
    const std::pair<const char*, QPushButton**> standard[] = {{"ScAll", &ScAll},
                                                              {"ScNone", &ScNone},
                                                              {"SaveAllChanges", &SaveAllChanges},
                                                              {"SaveAndRunZR9", &SaveAndRunZR9},
                                                              {"About", &About}};
    for (QPushButton* button : commandButtons_) {
        for (const auto& [name, member] : standard) {
            if (button != nullptr && button->objectName() == QLatin1String(name)) {
                *member = button;
            }
        }
    }
}

QListWidget* TForm1::ListBox(TListId list) const {
    switch (list) {
        case TListId::CLBProfiles:
            return CLBProfiles;
        case TListId::CLBSceneries:
            return CLBSceneries;
        case TListId::CLBMissions:
            return CLBMissions;
        case TListId::ListCars2:
            return ListCars2;
        case TListId::LBTracks:
            return LBTracks;
        case TListId::CBCars:
            break;
    }
    return nullptr;
}

QCheckBox* TForm1::OptionBox(TOptionBox box) const {
    switch (box) {
        case TOptionBox::R_SceneryBG:
            return R_SceneryBG;
        case TOptionBox::R_WriteKM:
            return R_WriteKM;
        case TOptionBox::r_Stats:
            return r_Stats;
        case TOptionBox::Cheat_AllCarsTracks:
            break;
    }
    return Cheat_AllCarsTracks;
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
    // Arrows and space act at once: the first control in tab order has the focus.
    if (focusWidget() == nullptr) {
        focusNextChild();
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
    int columns = CLBSceneries->width() / LayoutPixels(CLBSceneries, kSceneryColumnWidth);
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

namespace {

// The first local zip archive or folder of what is dragged.
std::optional<std::string> DroppedSource(const QMimeData* data) {
    std::vector<std::string> dropped;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            dropped.push_back(url.toLocalFile().toStdString());
        }
    }
    return FirstAddonSource(dropped);
}

}  // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (OnAddonSourceDropped && DroppedSource(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const std::optional<std::string> source = DroppedSource(event->mimeData());
    if (OnAddonSourceDropped && source) {
        event->acceptProposedAction();
        OnAddonSourceDropped(*source);
    }
}

}  // namespace zr9::gui
