#pragma once

#include <QAbstractItemView>
#include <QPointer>
#include <QWidget>
#include <string>

#include "desktop/Commands.h"

namespace zr9::gui {

class TForm1;

// The main window as the shell describes it for the keyboard and assistive technology
// (desktop/KeyboardAccess.h): the tab order, the access keys marked in the captions of the
// controls, their labels and the page tabs, the names and descriptions a screen reader reads,
// the commands' shortcuts, and Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Page Down and Ctrl+Page Up
// changing pages wherever the focus is.
void FollowKeyboardAccess(TForm1& window, const TCommandTable& commands);

// Shows a new caption (Windows-1252, shown as it is) on a control or a label that carries an
// access key, with the key marked again.
void SetMarkedCaption(QWidget* control, const std::string& caption);

// While one lives a box is shown; the control that had the focus before gets it back after.
class FocusReturn {
  public:
    FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;
    ~FocusReturn();

  private:
    QPointer<QWidget> control_;
};

// A line of the list cut off at the list's edge shows whole as a tooltip when the mouse rests
// on it.
void ShowWholeLinesOnHover(QAbstractItemView* list);

}  // namespace zr9::gui
