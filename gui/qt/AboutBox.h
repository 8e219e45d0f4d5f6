#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace zr9::gui {

// The About box: the program's icon, its name, version and description, the credit and the
// link to the project's home page. Closing it only hides it.
class TAboutForm final : public QWidget {
  public:
    explicit TAboutForm(QWidget* owner);

    // The control that had the focus when the box opened gets it back when the box closes.
    void ReturnFocusTo(QWidget* control);

    // Runs when the link line is clicked, if set.
    std::function<void()> OnLinkClick;

    QLabel* LTitle1 = nullptr;
    QLabel* LTitle2 = nullptr;
    QLabel* LVersi = nullptr;
    QLabel* LDescr = nullptr;
    QLabel* About_Link = nullptr;

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> opener_;
};

// The credit's address to write to; the reserved ".example" domain reaches no one.
extern const char kContactAddress[];

}  // namespace zr9::gui
