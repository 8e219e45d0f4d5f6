#include <QApplication>

#include "desktop/StartRequest.h"
#include "gui/qt/Entry.h"
#include "platform/CommandLine.h"

int main(int argc, char** argv) {
    // Help, the version and a usage error are answered before the window system is asked
    // for: they need no display.
    const zr9::TStartRequest request = zr9::ReadStartRequest(zr9::CommandLineArguments(argc, argv));
    if (const auto answer = zr9::AnswerWithoutWindows(request)) {
        return zr9::PrintStartAnswer(*answer);
    }
    QApplication application(argc, argv);
    zr9::gui::SetUpApplication();
    const zr9::gui::TDesktopServices desktop = zr9::gui::SystemDesktop();
    return zr9::gui::RunDesktopProgram(request, desktop);
}
