#include "gui/qt/SplashWindow.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

#include "gui/qt/ElidedLabel.h"
#include "gui/qt/Pictures.h"

namespace zr9::gui {

namespace {

constexpr int kWidth = 571;
constexpr int kHeight = 262;
constexpr int kGap = 8;
// A frame of a 60 Hz screen: the eye sees no more of a line that changes faster.
constexpr qint64 kFrameMilliseconds = 16;

// Lines of the picture: one that does not fit its room ends in "…" instead of running into
// the next.
ElidedLabel* Line(const char* name, const QString& text, const QColor& colour, QWidget* parent) {
    auto* label = new ElidedLabel(parent);
    label->setText(text);
    label->setObjectName(QLatin1String(name));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

}  // namespace

TForm2::TForm2()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(SplashPicture()) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("ZR9Man"));
    setFixedSize(kWidth, kHeight);
    if (const QScreen* shown = screen()) {
        move(shown->availableGeometry().center() - rect().center());
    }
    const QString scanning = QStringLiteral("Scanning:");
    Label1 = Line("Label1", scanning, Qt::white, this);
    Label2 = Line("Label2", scanning, Qt::white, this);
    Label3 = Line("Label3", QString(), Qt::white, this);
    Label1->setGeometry(12, 214, 300, 16);
    Label2->setGeometry(12, 234, 150, 16);
    Label3->hide();
    credit_ = Line("Credit", QStringLiteral("Picture: ZR9 Manager contributors"),
                   QColor(192, 192, 192), this);
    credit_->setAlignment(Qt::AlignRight);
    PlaceCredit();
}

void TForm2::PlaceCredit() {
    // The credit keeps to its text at the right edge; the item line ends a gap before it.
    const int width = credit_->fontMetrics().horizontalAdvance(credit_->text()) + 1;
    credit_->setGeometry(kWidth - 12 - width, 240, width, 16);
    Label3->setGeometry(162, 234, credit_->x() - kGap - 162, 16);
}

void TForm2::showEvent(QShowEvent* event) {
    // The font is the screen's once the splash is on it.
    PlaceCredit();
    QWidget::showEvent(event);
}

void TForm2::Open(const QString& versionLine) {
    Label1->setText(versionLine);
    show();
    PutOnScreen(this);
}

void TForm2::ShowPhase(const QString& text) {
    Label2->setText(text);
    PutOnScreen(Label2);
}

void TForm2::ShowItem(const QString& text) {
    Label3->setText(text);
    const bool appearing = Label3->isHidden();
    Label3->show();
    if (appearing || lastPut_.hasExpired(kFrameMilliseconds)) {
        PutOnScreen(Label3);
    }
}

void TForm2::HideItem() {
    Label3->hide();
}

void TForm2::PutOnScreen(QWidget* part) {
    part->repaint();
    // Let the window system show the change, and paint what else changed since.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    lastPut_.start();
}

void TForm2::SetStaysOnTop(bool onTop) {
    const bool shown = isVisible();
    // Changing the flags takes the window down; it comes back as it was.
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) {
        show();
    }
}

void TForm2::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, picture_);
}

}  // namespace zr9::gui
