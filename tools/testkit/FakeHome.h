#pragma once

// A made-up home folder of a Linux player with the game under every Wine-family tool, and
// folders that look like game folders but are none.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/PathText.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::test {

// A game folder as the search knows one: its database under FrontEnd, spelled as given.
inline std::filesystem::path MakeGameFolder(const std::filesystem::path& folder,
                                            const char* database = "FrontEnd/zr9.ds") {
    WriteBytes(folder / database, "not read by the search");
    return folder;
}

// A path as Steam writes it in its files: backslashes escaped.
inline std::string VdfText(const std::filesystem::path& path) {
    std::string text;
    for (const char c : PathToUtf8(path)) {
        text += c == '\\' ? std::string("\\\\") : std::string(1, c);
    }
    return text;
}

struct TFakeHome {
    TFakeHome() {
        namespace fs = std::filesystem;
        const fs::path steam = Home / ".local/share/Steam";
        const fs::path library = Scratch / "disk2" / "SteamLibrary";
        WriteBytes(steam / "steamapps/libraryfolders.vdf",
                   "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + VdfText(steam) +
                       "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n"
                       "\t\t}\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                       VdfText(library) + "\"\n\t}\n}\n");
        const fs::path lutrisPrefix = Scratch / "lutris" / "zyrax-9";
        const fs::path lutrisNative = Scratch / "lutris" / "native" / "Zyrax 9";
        WriteBytes(Home / ".config/lutris/games/zyrax-9-1700000000.yml",
                   "game:\n  exe: " + PathToUtf8(lutrisPrefix) +
                       "/drive_c/Program Files/Zyrax 9/ZR9_PC.exe\n  prefix: '" +
                       PathToUtf8(lutrisPrefix) +
                       "'\ngame_slug: zyrax-9\nname: Zyrax 9\n"
                       "runner: wine\nsystem: {}\nwine:\n  version: lutris-7.2\n");
        WriteBytes(Home / ".config/lutris/games/zyrax-9-native-1700000001.yml",
                   "game:\n  exe: \"" + PathToUtf8(lutrisNative) + "/ZR9_PC.exe\"\nname: Z\n");
        Games = {
            MakeGameFolder(WinePrefix / "drive_c/Games/Zyrax 9"),
            MakeGameFolder(Home / ".wine/drive_c/Program Files (x86)/Halvorn/Zyrax 9",
                           "FRONTEND/ZR9.DS"),
            MakeGameFolder(lutrisPrefix / "drive_c/Program Files/Zyrax 9"),
            MakeGameFolder(lutrisNative),
            MakeGameFolder(Home / "Games/zyrax-9-copy", "frontend/Zr9.Ds"),
            MakeGameFolder(Home / "Games/lutris-other/drive_c/Games/Zyrax 9"),
            MakeGameFolder(Home / ".local/share/bottles/bottles/Racing/drive_c/Program Files/ZR9"),
            MakeGameFolder(Home / ".var/app/com.usebottles.bottles/data/bottles/bottles/Old/"
                                  "drive_c/Program Files/Zyrax 9"),
            MakeGameFolder(Home / "Games/Heroic/Prefixes/Zyrax 9/pfx/drive_c/Games/Zyrax 9"),
            MakeGameFolder(steam / "steamapps/common/Zyrax 9"),
            MakeGameFolder(library / "steamapps/common/Zyrax 9 Demo"),
            MakeGameFolder(library / "steamapps/compatdata/2400001/pfx/drive_c/Program Files/"
                                     "Zyrax 9"),
            MakeGameFolder(Home / ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/"
                                  "common/Zyrax 9"),
        };
        // Look-alikes: a FrontEnd without the database, a FrontEnd that is a file, a game
        // folder deeper than its place is searched, and one in the windows folder.
        WriteBytes(Home / ".wine/drive_c/Program Files/NoDatabase/FrontEnd/zr9.bak", "");
        WriteBytes(Home / ".wine/drive_c/Program Files/FileNotFolder/FrontEnd", "");
        MakeGameFolder(Home / ".wine/drive_c/Program Files/A/B/Zyrax 9");
        MakeGameFolder(Home / ".wine/drive_c/windows/Zyrax 9");
    }

    TempFolder Scratch;
    std::filesystem::path Home = Scratch / "home" / "player";
    std::filesystem::path WinePrefix = Scratch / "prefixes" / "custom";
    std::vector<std::filesystem::path> Games;
};

}  // namespace zr9::test
