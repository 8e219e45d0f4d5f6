#include "desktop/FolderChoice.h"

#include <system_error>

#include "app/GameFolderSearch.h"
#include "app/Startup.h"
#include "common/Error.h"
#include "common/GameFiles.h"
#include "desktop/WindowTexts.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

bool SameFolder(const std::filesystem::path& one, const std::filesystem::path& other) {
    std::error_code failure;
    return std::filesystem::equivalent(one, other, failure);
}

// The folder as the player will find it again, wherever the next start runs.
std::string FullPath(const std::filesystem::path& folder) {
    std::error_code failure;
    const std::filesystem::path full = std::filesystem::absolute(folder, failure);
    return PathToUtf8(failure ? folder : full);
}

}  // namespace

std::optional<std::string> WhyNotAGameFolder(const std::filesystem::path& folder) {
    try {
        if (PathExists(ResolveGamePath(FindGameFolder(folder), kDatabaseFile))) {
            return std::nullopt;
        }
    } catch (const Error& error) {
        return std::string(error.what());
    }
    return "\"" + PathToUtf8(folder) + "\" is not the Zyrax 9 folder: it holds no \"" +
           kDatabaseFile + "\". Pick the folder that holds FrontEnd and ZR9_PC.exe.";
}

TFolderOffer MakeFolderOffer(const std::filesystem::path& startFolder,
                             const TDiscoveryEnvironment& environment,
                             const TFolderMemory& memory) {
    TFolderOffer offer;
    const std::string remembered = memory.Recall();
    const std::filesystem::path last = PathFromUtf8(remembered);
    const bool lastIsAGame = !remembered.empty() && !WhyNotAGameFolder(last);
    if (lastIsAGame) {
        offer.Folders.push_back(remembered);
    }
    for (const std::filesystem::path& found : SearchGameFolders(startFolder, environment).Folders) {
        if (!lastIsAGame || !SameFolder(found, last)) {
            offer.Folders.push_back(PathToUtf8(found));
        }
    }
    offer.Prompt = offer.Folders.empty() ? kNoGameFolderFoundPrompt : kGameFoldersFoundPrompt;
    offer.Preselected = offer.Folders.empty() ? -1 : 0;
    offer.BrowseStart = remembered;
    return offer;
}

TStartOutcome StartInGameFolder(const TStartRequest& request, const TFolderMemory& memory,
                                const TFolderChoiceWindows& windows,
                                const TDiscoveryEnvironment& environment,
                                const TStartAttempt& start) {
    // An empty folder is the current folder; -C gives one that is not.
    if (!request.ChooseFolder && (!request.Folder.empty() || !WhyNotAGameFolder(request.Folder))) {
        return start(request.Folder) ? TStartOutcome::Started : TStartOutcome::Failed;
    }
    TFolderOffer offer = MakeFolderOffer(request.Folder, environment, memory);
    for (;;) {
        const std::string picked = windows.Offer(offer);
        if (picked.empty()) {
            return TStartOutcome::Cancelled;
        }
        const std::filesystem::path folder = PathFromUtf8(picked);
        if (const std::optional<std::string> why = WhyNotAGameFolder(folder)) {
            windows.Say(*why, "Warning");
        } else if (start(folder)) {
            memory.Remember(FullPath(folder));
            return TStartOutcome::Started;
        }
        // Asked again, the chooser opens where the player looked last.
        offer.BrowseStart = picked;
    }
}

}  // namespace zr9
