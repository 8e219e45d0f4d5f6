#include "gui/qt/AboutBox.h"

#include <QFrame>
#include <QKeyEvent>
#include <QScreen>

#include "desktop/WindowTexts.h"
#include "gui/qt/LayoutScale.h"
#include "gui/qt/Pictures.h"

namespace zr9::gui {

const char kContactAddress[] = "contributors@zr9man.example";

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 176;

// A rectangle of the box as laid out, grown with the box's font.
QRect Laid(const QWidget* box, int x, int y, int width, int height) {
    return {LayoutPixels(box, x), LayoutPixels(box, y), LayoutPixels(box, width),
            LayoutPixels(box, height)};
}

QLabel* Line(const char* name, int x, int y, int width, QWidget* parent, int height = 16) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(Laid(parent, x, y, width, height));
    return label;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About ..."));
    setFixedSize(LayoutPixels(this, kWidth), LayoutPixels(this, kHeight));

    auto* icon = new QLabel(this);
    icon->setGeometry(Laid(this, 8, 8, 32, 32));
    icon->setPixmap(QPixmap::fromImage(ProgramIcon(icon->width())));
    LTitle1 = Line("LTitle1", 52, 8, 196, this);
    QFont title = LTitle1->font();
    title.setBold(true);
    LTitle1->setFont(title);
    LTitle2 = Line("LTitle2", 52, 26, 196, this);
    LVersi = Line("LVersi", 52, 44, 196, this);
    LDescr = Line("LDescr", 8, 68, 240, this, 40);
    LDescr->setWordWrap(true);
    LDescr->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setGeometry(Laid(this, 8, 114, 240, 4));

    // Two lines: the makers, and where to write to them.
    auto* credit = Line("Credit", 8, 120, 240, this, 28);
    credit->setText(QStringLiteral("By the ZR9 Manager contributors\n%1").arg(kContactAddress));
    About_Link = Line("About_Link", 8, 148, 240, this);
    About_Link->setText(QLatin1String(kHomePage));
    QFont link = About_Link->font();
    link.setUnderline(true);
    About_Link->setFont(link);
    // Navy where it stands out from the box, as on the usual light desktop; on a dark one the
    // palette's own colour of links.
    QPalette palette = About_Link->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Window).lightness() > 128
                                               ? QColor(0, 0, 128)
                                               : palette.color(QPalette::Link));
    About_Link->setPalette(palette);
    About_Link->setCursor(Qt::PointingHandCursor);
    About_Link->installEventFilter(this);
}

void TAboutForm::keyReleaseEvent(QKeyEvent* event) {
    // FormKeyUp: Escape closes the box; other keys do nothing.
    if (event->key() == Qt::Key_Escape) {
        close();
    }
    QWidget::keyReleaseEvent(event);
}

void TAboutForm::showEvent(QShowEvent* event) {
    if (const QScreen* shown = screen()) {
        move(shown->availableGeometry().center() - frameGeometry().center() + pos());
    }
    QWidget::showEvent(event);
}

void TAboutForm::ReturnFocusTo(QWidget* control) {
    // A second press while the box is open leaves it to the control that opened it.
    if (!isVisible() && control != nullptr && control->window() != this) {
        opener_ = control;
    }
}

void TAboutForm::hideEvent(QHideEvent* event) {
    if (opener_ != nullptr && opener_->isVisible()) {
        opener_->window()->activateWindow();
        opener_->setFocus(Qt::OtherFocusReason);
    }
    QWidget::hideEvent(event);
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == About_Link && event->type() == QEvent::MouseButtonRelease && OnLinkClick) {
        OnLinkClick();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zr9::gui
