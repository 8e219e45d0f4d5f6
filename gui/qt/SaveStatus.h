#pragma once

#include <QLabel>
#include <QList>
#include <string>
#include <vector>

#include "gui/qt/MainWindow.h"
#include "platform/Clock.h"

namespace zr9::gui {

// The line under the buttons that tells whether the check marks on screen are what the
// game's files hold: "Saved at 10:03:46" after a save, with the files it wrote on hover, and
// "Changes not saved yet" while the marks differ from the last save or from the start-up
// (closing the window remembers them without writing the game's files).
class SaveStatus {
  public:
    explicit SaveStatus(TForm1& form);

    // The marks the start-up showed are what the files hold.
    void Started();
    // A save that ran to its end, at `at`, wrote `written` (as the game names them).
    void Saved(const TLocalDateTime& at, const std::vector<std::string>& written);
    // Compares the marks on screen with those last saved.
    void Update();

  private:
    // Every check mark and option box of the window, in a fixed order.
    QList<int> Marks() const;

    TForm1& form_;
    QList<int> saved_;
    QString savedText_;
};

}  // namespace zr9::gui
