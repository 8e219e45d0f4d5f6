#include <QApplication>

#include "gui/qt/Entry.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    zr9::gui::SetUpApplication(application);
    const zr9::gui::TDesktopServices desktop = zr9::gui::SystemDesktop();
    return zr9::gui::RunDesktopProgram(QApplication::arguments(), desktop);
}
