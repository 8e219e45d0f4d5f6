#include "gui/qt/KeyboardAccess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QShortcut>
#include <QTabBar>
#include <QToolTip>

#include "desktop/KeyboardAccess.h"
#include "desktop/WindowTexts.h"
#include "gui/qt/MainWindow.h"
#include "gui/qt/Text.h"

namespace zr9::gui {

namespace {

// The letter a caption marks, kept where a new caption needs it marked again.
constexpr char kAccessKeyProperty[] = "zr9AccessKey";

void ShowCaption(QWidget* control, const std::string& marked) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(ToScreen(marked));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(ToScreen(marked));
    }
}

// The widget that shows the control's caption: the control, or the label whose buddy it is.
QWidget* CaptionOf(TForm1& window, QWidget* control, bool isLabel) {
    if (!isLabel) {
        return control;
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() == control) {
            return label;
        }
    }
    return nullptr;
}

void ShowPageAfter(QTabWidget* pages, int step) {
    pages->setCurrentIndex(
        static_cast<int>(PageAfter(static_cast<TPage>(pages->currentIndex()), step)));
}

void AddPageKeys(TForm1& window) {
    for (int page = 0; page < window.PageControl1->count(); ++page) {
        window.PageControl1->setTabText(
            page,
            ToScreen(MarkAccessKey(EscapeAmpersands(kPageCaptions[static_cast<std::size_t>(page)]),
                                   kPageAccessKeys[static_cast<std::size_t>(page)])));
    }
    // Shift+Tab comes as Backtab from some systems and as Tab from others.
    const std::pair<QKeyCombination, int> keys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [&window, step = step] { ShowPageAfter(window.PageControl1, step); });
    }
}

QKeySequence SequenceOf(const TShortcut& shortcut) {
    return QKeySequence(QString::fromStdString(ShortcutText(shortcut)));
}

void AddCommandShortcuts(TForm1& window, const TCommandTable& commands) {
    for (std::size_t index = 0; index < commands.size(); ++index) {
        if (commands[index].Shortcut == TShortcut{}) {
            continue;
        }
        QAbstractButton* button = window.CommandButtons()[index];
        auto* shortcut = new QShortcut(SequenceOf(commands[index].Shortcut), &window);
        // As a click: a button that takes no clicks takes no key either.
        QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    }
}

// Tips for the lines cut off at the list's edge: the list is the parent of the filter.
class WholeLineTips final : public QObject {
  public:
    explicit WholeLineTips(QAbstractItemView* list) : QObject(list), list_(list) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return QObject::eventFilter(watched, event);
        }
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex line = list_->indexAt(help->pos());
        if (!line.isValid() || !IsCut(line)) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), line.data(Qt::DisplayRole).toString(),
                           list_->viewport(), list_->visualRect(line));
        return true;
    }

  private:
    bool IsCut(const QModelIndex& line) const {
        QStyleOptionViewItem option;
        option.initFrom(list_);
        const QRect shown = list_->visualRect(line).intersected(list_->viewport()->rect());
        return list_->itemDelegateForIndex(line)->sizeHint(option, line).width() > shown.width();
    }

    QAbstractItemView* list_;
};

}  // namespace

void FollowKeyboardAccess(TForm1& window, const TCommandTable& commands) {
    QWidget* previous = nullptr;
    for (const TKeyboardControl& described : MainWindowTabOrder(commands)) {
        auto* control = window.findChild<QWidget*>(QString::fromStdString(described.Name));
        if (control == nullptr) {
            continue;
        }
        control->setAccessibleName(ToScreen(AccessibleName(described.Caption)));
        control->setAccessibleDescription(ToScreen(described.Description));
        if (QWidget* caption = CaptionOf(window, control, described.CaptionIsLabel)) {
            caption->setProperty(kAccessKeyProperty, described.AccessKey);
            ShowCaption(caption, MarkAccessKey(described.Caption, described.AccessKey));
        }
        // The widget that takes the focus for the control: the page control's tab strip.
        QWidget* focused = control;
        while (focused->focusProxy() != nullptr) {
            focused = focused->focusProxy();
        }
        if (focused != control) {
            // Tab stops at the strip alone, where the chain puts it; the policy given to the
            // page control passes on to the strip, which keeps its own.
            const Qt::FocusPolicy policy = focused->focusPolicy();
            control->setFocusPolicy(Qt::NoFocus);
            focused->setFocusPolicy(policy);
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, focused);
        }
        previous = focused;
    }
    // The tab strip takes the focus for the page control, and reads as it.
    window.PageControl1->tabBar()->setAccessibleName(window.PageControl1->accessibleName());
    AddPageKeys(window);
    AddCommandShortcuts(window, commands);
    for (QAbstractItemView* list :
         {static_cast<QAbstractItemView*>(window.CLBProfiles),
          static_cast<QAbstractItemView*>(window.CLBSceneries),
          static_cast<QAbstractItemView*>(window.CLBMissions),
          static_cast<QAbstractItemView*>(window.LBTracks),
          static_cast<QAbstractItemView*>(window.ListCars2), window.CBCars->view()}) {
        ShowWholeLinesOnHover(list);
    }
}

void SetMarkedCaption(QWidget* control, const std::string& caption) {
    const char key = control->property(kAccessKeyProperty).value<char>();
    ShowCaption(control, MarkAccessKey(EscapeAmpersands(caption), key));
}

FocusReturn::FocusReturn() : control_(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
    if (control_ != nullptr && control_->isVisible()) {
        control_->window()->activateWindow();
        control_->setFocus(Qt::OtherFocusReason);
    }
}

void ShowWholeLinesOnHover(QAbstractItemView* list) {
    list->viewport()->installEventFilter(new WholeLineTips(list));
}

}  // namespace zr9::gui
