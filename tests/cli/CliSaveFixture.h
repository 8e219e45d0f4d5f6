#pragma once

// A demo game folder that zr9man-cli runs on, and what its saves leave there.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "platform/PathText.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/RunCli.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::test {

// A demo game folder and the tool run on it.
struct TGame {
    TGame() { gamegen::GenerateGameFolder(folder.Path(), gamegen::DemoPreset()); }

    TRun Run(std::vector<std::string> args, const std::vector<std::string>& environment = {}) {
        args.insert(args.begin(), {"-C", PathToUtf8(folder.Path())});
        return RunCli(args, environment);
    }
    std::string Bytes(const char* name) const { return ReadBytes(folder / name); }
    std::string FirstProfile() const {
        return gamegen::MakeGameFolderContent(gamegen::DemoPreset()).Profiles.front().Name;
    }

    TempFolder folder;
};

inline std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The career backups of a folder, whatever the moment of the save; saves within one second
// number their backups " (2)" onwards.
inline std::size_t BackupCount(const TFolderSnapshot& files) {
    const std::regex backup(
        ".*/Career \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d( \\([1-9]\\d*\\))?\\.bak");
    return static_cast<std::size_t>(
        std::count_if(files.begin(), files.end(),
                      [&](const auto& file) { return std::regex_match(file.first, backup); }));
}

// A demo folder before and after a good save of everything: all sceneries and missions and
// the first profile selected.
struct TGoodSave {
    std::vector<std::string> SelectAll;
    TFolderSnapshot Before;
    TFolderSnapshot After;
};
inline TGoodSave SaveEverything() {
    TGame game;
    TGoodSave good;
    good.SelectAll = {"select", "--all-sceneries", "--all-missions", "--profile",
                      game.FirstProfile()};
    EXPECT_EQ(game.Run(good.SelectAll).Status, 0);
    good.Before = SnapshotOf(game.folder.Path());
    EXPECT_EQ(game.Run({"save"}).Status, 0);
    good.After = SnapshotOf(game.folder.Path());
    return good;
}

// After a save that failed: every file is as it was before, as the good save left it, or a
// career backup; nothing half written or temporary is left.
inline void ExpectEveryFileOldOrNew(const TFolderSnapshot& now, const TGoodSave& good) {
    for (const auto& [name, bytes] : now) {
        const bool asBefore = good.Before.contains(name) && good.Before.at(name) == bytes;
        const bool asAfter = good.After.contains(name) && good.After.at(name) == bytes;
        const bool backup = BackupCount({{name, bytes}}) == 1;
        EXPECT_TRUE(asBefore || asAfter || backup) << name << " is neither old nor new";
    }
}

}  // namespace zr9::test
