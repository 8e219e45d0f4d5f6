#include "platform/GameLaunch.h"
#include "platform/GameLaunchSupport.h"

namespace zr9 {

TLaunchPlan PlanGameLaunch(const std::filesystem::path& gameFolder) {
    const std::filesystem::path program = GameProgramIn(gameFolder);
    return {TLaunchWay::ShellOpen,
            program,
            {},
            gameFolder,
            {},
            NotStartedText("Windows could not start " + QuotedPath(program),
                           "Start the game yourself.")};
}

}  // namespace zr9
