#include "gui/win32/Entry.h"

#include <filesystem>
#include <optional>

#include "app/Startup.h"
#include "gui/win32/DesktopProgram.h"
#include "gui/win32/FolderMemory.h"
#include "gui/win32/FolderOfferWindow.h"
#include "gui/win32/ScreenText.h"
#include "platform/PathText.h"
#include "platform/WideText.h"

namespace zr9::win32 {

int RunDesktopProgram(const TStartRequest& request, const TDesktopServices& desktop) {
    if (const auto answer = AnswerWithoutWindows(request)) {
        desktop.ShowMessageBox(nullptr, WideFromUtf8(answer->BoxText), ToScreen(kApplicationTitle));
        return answer->ExitStatus;
    }
    SystemClock clock;
    // A start-up that failed in a folder the player picked leaves its windows behind before
    // the next pick.
    std::optional<DesktopProgram> program;
    const TFolderChoiceWindows windows{
        [&desktop](const TFolderOffer& offer) {
            TFolderOfferWindow window(offer, desktop.ChooseFolder);
            return Utf8FromWideLossy(window.Run());
        },
        [&desktop](const std::string& text, const std::string& caption) {
            desktop.ShowMessageBox(nullptr, Utf8MessageToScreen(text), ToScreen(caption));
        }};
    const TStartOutcome outcome =
        StartInGameFolder(request, RegistryMemory(), windows, DiscoveryEnvironmentOfProcess(),
                          [&](const std::filesystem::path& folder) {
                              program.reset();
                              program.emplace(desktop, clock);
                              return program->Start(folder);
                          });
    // A cancelled offer ends the program, as the player asked.
    if (outcome != TStartOutcome::Started) {
        return outcome == TStartOutcome::Cancelled ? 0 : 1;
    }
    // Only the main window of a start-up that went through ends the message loop.
    program->MainWindow().OnDestroyed = [] { PostQuitMessage(0); };
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        program->Dispatch(message);
    }
    return 0;
}

}  // namespace zr9::win32
