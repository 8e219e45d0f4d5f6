#include "gui/qt/GameStarter.h"

#include "common/Error.h"
#include "gui/qt/QtPaths.h"

namespace zr9::gui {

void CarryOutLaunch(const TDesktopServices& desktop, const TLaunchPlan& plan) {
    bool started = false;
    if (plan.Way == TLaunchWay::Wine) {
        QStringList arguments;
        for (const std::filesystem::path& argument : plan.Arguments) {
            arguments.push_back(QtFromPath(argument));
        }
        QStringList environment;
        for (const std::string& entry : plan.Environment) {
            environment.push_back(QString::fromStdString(entry));
        }
        started = desktop.StartProcess(
            {QtFromPath(plan.Program), arguments, QtFromPath(plan.Folder), environment});
    } else {
        started = desktop.OpenUrl(QUrl::fromLocalFile(QtFromPath(plan.Program)));
    }
    if (!started) {
        throw Error(plan.Refusal);
    }
}

}  // namespace zr9::gui
