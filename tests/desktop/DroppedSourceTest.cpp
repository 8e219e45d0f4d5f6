// What a window takes of the files and folders a player drops on it.
#include "desktop/DroppedSource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/PathText.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::test {

TEST(DroppedSource, TheFirstZipArchiveOrFolderDroppedIsTaken) {
    TempFolder downloads;
    WriteBytes(downloads / "Glacier.zip", "PK");
    WriteBytes(downloads / "CAPITALS.ZIP", "PK");
    WriteBytes(downloads / "readme.txt", "");
    WriteBytes(downloads / "zip", "");
    WriteBytes(downloads / "Unpacked/Glacier/EditScenery.sc2", "");
    std::filesystem::create_directory(downloads / "Folder.zip");
    const auto path = [&downloads](const char* name) { return PathToUtf8(downloads / name); };
    const std::vector<std::tuple<const char*, std::vector<std::string>, std::optional<std::string>>>
        cases{
            {"an archive", {path("Glacier.zip")}, path("Glacier.zip")},
            {"the extension in capitals", {path("CAPITALS.ZIP")}, path("CAPITALS.ZIP")},
            {"a folder", {path("Unpacked")}, path("Unpacked")},
            {"a folder named like an archive", {path("Folder.zip")}, path("Folder.zip")},
            {"what is neither is passed over",
             {path("readme.txt"), path("zip"), path("Glacier.zip"), path("Unpacked")},
             path("Glacier.zip")},
            {"an archive no longer there", {path("Gone.zip"), path("Unpacked")}, path("Unpacked")},
            {"nothing an install takes", {path("readme.txt"), path("zip")}, std::nullopt},
            {"nothing dropped", {}, std::nullopt},
        };
    for (const auto& [what, dropped, taken] : cases) {
        EXPECT_EQ(FirstAddonSource(dropped), taken) << what;
    }
}

}  // namespace zr9::test
