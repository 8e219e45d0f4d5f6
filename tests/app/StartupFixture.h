#pragma once

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/Startup.h"
#include "state/State.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace zr9::test {

namespace fs = std::filesystem;
using gamegen::TBrokenKind;
using gamegen::TGameFolderOptions;

// A small generated game folder, with one planted fault or none.
inline TGameFolderOptions SmallFolder(TBrokenKind broken = TBrokenKind::None) {
    TGameFolderOptions options = gamegen::DemoPreset();
    options.CarCount = 2;
    options.SceneryCount = 2;
    options.MissionCount = 2;
    options.Broken = broken;
    return options;
}

struct TStarted {
    TState State;
    PlainView View;
    bool Completed = false;
};

inline std::unique_ptr<TStarted> Start(const fs::path& folder,
                                       const TStartupSettings& settings = {}) {
    auto started = std::make_unique<TStarted>();
    started->Completed = RunStartup(started->State, started->View, folder, settings);
    return started;
}

// The messages that name `name`.
inline std::vector<TPlainMessage> MessagesNaming(const PlainView& view, std::string_view name) {
    std::vector<TPlainMessage> naming;
    std::copy_if(view.Messages.begin(), view.Messages.end(), std::back_inserter(naming),
                 [&](const TPlainMessage& m) { return m.Text.find(name) != std::string::npos; });
    return naming;
}

// A way the backup of the database fails to be made: `plant` prepares it in a game folder and
// gives the folder to start in; `reason` is what the warning says.
struct TBackupFailure {
    const char* what;
    fs::path (*plant)(const fs::path& game);
    const char* reason;
};

// The backup is the player's only way back to the game's own file: when it is not made, the
// start-up says so once, naming it and the reason, and goes on.
inline void ExpectEachBackupFailureReported(const std::vector<TBackupFailure>& cases) {
    for (const TBackupFailure& c : cases) {
        TempFolder game;
        TGameFolderOptions options = SmallFolder();
        options.WithScript = options.WithSaves = options.WithSceneries = options.WithCars =
            options.WithMissions = false;
        gamegen::GenerateGameFolder(game.Path(), options);
        const auto started = Start(c.plant(game.Path()));
        EXPECT_TRUE(started->Completed) << c.what;
        const std::vector<TPlainMessage> messages = MessagesNaming(started->View, "ZR9.bak");
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages[0].Caption, "Warning") << c.what;
        EXPECT_NE(messages[0].Text.find("\"FrontEnd\\ZR9.bak\""), std::string::npos) << c.what;
        EXPECT_NE(messages[0].Text.find(c.reason), std::string::npos) << messages[0].Text;
    }
}

}  // namespace zr9::test
