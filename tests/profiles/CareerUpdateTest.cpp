#include "profiles/CareerUpdate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/Error.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "profiles/CareerFile.h"
#include "profiles/CareerRows.h"
#include "profiles/ProfileScan.h"
#include "tests/profiles/CareerFixture.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/Player.h"
#include "tests/support/ScansOnView.h"
#include "tests/support/SystemErrors.h"
#include "tools/gamegen/CareerBuilder.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ReadBytes;

constexpr char kBackup[] = "Career 2008-12-20 14-05-09.bak";
constexpr char kSecond[] = "Career 2008-12-20 14-05-09 (2).bak";
constexpr char kThird[] = "Career 2008-12-20 14-05-09 (3).bak";

// A career in the game's layout, as the tool reads it.
TCareer GameCareer(std::uint64_t seed = 1) {
    return test::ReadBack(gamegen::MakeCareer({.Seed = seed}), kCareerRoom);
}

// An add-on of the catalogue: its track or race count, and whether it is selected.
struct TAddon {
    std::int32_t Count = 0;
    bool Selected = false;
};

void SetCatalogue(TState& state, const std::vector<TAddon>& sceneries,
                  const std::vector<TAddon>& missions) {
    state.SceneryCount = static_cast<std::int32_t>(sceneries.size());
    for (std::int32_t s = 1; s <= state.SceneryCount; ++s) {
        const TAddon& addon = sceneries[static_cast<std::size_t>(s - 1)];
        state.Sceneries[s].TrackCount = addon.Count;
        state.Sceneries[s].Selected = addon.Selected ? -1 : 0;
    }
    state.MissionCount = static_cast<std::int32_t>(missions.size());
    for (std::int32_t m = 1; m <= state.MissionCount; ++m) {
        const TAddon& addon = missions[static_cast<std::size_t>(m - 1)];
        state.Missions[m].RaceCount = static_cast<std::uint8_t>(addon.Count);
        state.Missions[m].Selected = addon.Selected ? -1 : 0;
    }
}

// Rows `first` to `last` of table t, column c.
std::vector<TDsValue> Rows(const TCareer& career, std::int32_t t, std::int32_t c,
                           std::int32_t first, std::int32_t last) {
    std::vector<TDsValue> rows;
    for (std::int32_t r = first; r <= last; ++r) {
        rows.push_back(ValueAt(career, t, c, r));
    }
    return rows;
}

// The career as the update leaves it.
TCareer UpdatedCareer(const TCareer& career, const TState& state, bool buyAll) {
    TCareer updated = career;
    UpdatedColumns(career, state, buyAll).SwapWith(updated);
    return updated;
}

std::int32_t RowCount(const TCareer& career, std::int32_t t, std::int32_t c) {
    return career.Tables[t].Columns[c].ValueCount;
}

TEST(UpdatedColumns, GivesEachSelectedSceneryItsTrackRowsAndARowNamingItsFirstTrack) {
    const TCareer career = GameCareer();
    TState state;
    SetCatalogue(state, {{3, true}, {4, false}, {5, true}}, {{2, false}});

    const TCareer updated = UpdatedCareer(career, state, false);

    const std::vector<TDsValue> newTrack = {
        IntegerValue(1),  IntegerValue(0),  IntegerValue(0), IntegerValue(0), TextValue("--:--.--"),
        TextValue("---"), TextValue("---"), TextValue("--"), TextValue("--"), TextValue("----")};
    for (std::int32_t c = 1; c <= 10; ++c) {
        ASSERT_EQ(RowCount(updated, 8, c), 192) << "column " << c;
        EXPECT_EQ(Rows(updated, 8, c, 1, 184), Rows(career, 8, c, 1, 184)) << "column " << c;
        EXPECT_EQ(Rows(updated, 8, c, 185, 192),
                  std::vector<TDsValue>(8, newTrack[static_cast<std::size_t>(c - 1)]))
            << "column " << c;
    }
    // Only the columns named change.
    EXPECT_EQ(updated.Tables[8].Columns[11], career.Tables[8].Columns[11]);
    EXPECT_EQ(updated.Tables[9].Columns[2], career.Tables[9].Columns[2]);

    ASSERT_EQ(RowCount(updated, 9, 1), 8);
    EXPECT_EQ(Rows(updated, 9, 1, 1, 6), Rows(career, 9, 1, 1, 6));
    EXPECT_EQ(Rows(updated, 9, 1, 7, 8),
              (std::vector<TDsValue>{IntegerValue(185), IntegerValue(188)}));
    EXPECT_EQ(updated.Tables[10], career.Tables[10]);
    EXPECT_EQ(updated.Tables[17], career.Tables[17]);
}

TEST(UpdatedColumns, GivesEachSelectedMissionARowAndARowPerRace) {
    const TCareer career = GameCareer();
    TState state;
    SetCatalogue(state, {{3, false}}, {{0, true}, {7, false}, {2, true}});

    const TCareer updated = UpdatedCareer(career, state, false);

    for (std::int32_t c = 1; c <= 4; ++c) {
        ASSERT_EQ(RowCount(updated, 10, c), 76) << "column " << c;
        EXPECT_EQ(Rows(updated, 10, c, 1, 74), Rows(career, 10, c, 1, 74)) << "column " << c;
        EXPECT_EQ(Rows(updated, 10, c, 75, 76), std::vector<TDsValue>(2, IntegerValue(c == 1)))
            << "column " << c;
    }
    // The mission without races adds none; the one with two adds two.
    for (std::int32_t c = 1; c <= 3; ++c) {
        ASSERT_EQ(RowCount(updated, 17, c), 130) << "column " << c;
        EXPECT_EQ(Rows(updated, 17, c, 1, 128), Rows(career, 17, c, 1, 128)) << "column " << c;
        EXPECT_EQ(Rows(updated, 17, c, 129, 130), std::vector<TDsValue>(2, IntegerValue(0)))
            << "column " << c;
    }
    EXPECT_EQ(updated.Tables[8], career.Tables[8]);
    EXPECT_EQ(updated.Tables[9], career.Tables[9]);
}

TEST(UpdatedColumns, RowsOfAnEarlierSaveAreRebuiltAndGoWhenNothingIsSelected) {
    const TCareer career = GameCareer();
    TState selected;
    SetCatalogue(selected, {{3, true}, {5, true}}, {{2, true}});
    const TCareer saved = UpdatedCareer(career, selected, false);

    EXPECT_EQ(UpdatedCareer(saved, selected, false), saved);
    EXPECT_EQ(UpdatedCareer(saved, TState{}, false), career);
}

TEST(UpdatedColumns, BuyAllMarksEveryIntegerBoughtFlagOfTracksAndCars) {
    TCareer career = GameCareer();
    // Flags of another kind are not the update's to change.
    SetValueAt(career, 8, 1, 3, TextValue("owned"));
    SetValueAt(career, 13, 1, 2, TextValue("lent"));
    TState state;
    SetCatalogue(state, {{2, true}}, {});
    for (const std::int32_t t : {8, 13}) {
        const std::vector<TDsValue> flags = Rows(career, t, 1, 1, RowCount(career, t, 1));
        ASSERT_NE(std::count(flags.begin(), flags.end(), IntegerValue(0)), 0) << "table " << t;
    }

    for (const bool buyAll : {false, true}) {
        const TCareer updated = UpdatedCareer(career, state, buyAll);
        for (const std::int32_t t : {8, 13}) {
            const std::int32_t read = RowCount(career, t, 1);
            ASSERT_EQ(RowCount(updated, t, 1), t == 8 ? 186 : read);
            for (std::int32_t r = 1; r <= RowCount(updated, t, 1); ++r) {
                // The added track rows are bought in any case.
                const TDsValue before = r <= read ? ValueAt(career, t, 1, r) : IntegerValue(1);
                const TDsValue expected =
                    buyAll && before.Kind == kKindInteger ? IntegerValue(1) : before;
                EXPECT_EQ(ValueAt(updated, t, 1, r), expected)
                    << "buy all " << buyAll << ", table " << t << ", row " << r;
            }
        }
    }
}

// The bytes of the career with a value of no kind in table 18, and where that value stands.
struct TDamaged {
    std::string Bytes;
    std::size_t At = 0;
};
TDamaged Damaged(TCareer career) {
    SetValueAt(career, 18, 1, 1, IntegerValue(0x5A5A5A5A));
    TDamaged damaged{WriteBlockFile(career, "career.zrc")};
    damaged.At = damaged.Bytes.find("\x01ZZZZ");
    EXPECT_EQ(damaged.At, damaged.Bytes.rfind("\x01ZZZZ"));
    damaged.Bytes[damaged.At] = '\x07';
    return damaged;
}

// A profile of a made-up game folder: its career file as spelled on disk, and its bytes (a
// career made by the generator when none are given).
struct TProfileFile {
    TProfileFile(std::string name, std::string fileName = "career.zrc", std::string bytes = "")
        : Name(std::move(name)), FileName(std::move(fileName)), Bytes(std::move(bytes)) {}
    std::string Name;
    std::string FileName;
    std::string Bytes;
};

// A game folder with profiles, read as the start-up reads them; one scenery of 3 tracks and
// one mission of 2 races are selected.
struct TGame {
    explicit TGame(const std::vector<TProfileFile>& profiles) {
        state.GameFolder = MakeGameFolder(PathToUtf8(folder.Path()));
        std::uint64_t seed = 1;
        for (const TProfileFile& profile : profiles) {
            const std::string bytes =
                profile.Bytes.empty()
                    ? gamegen::BlockFileBytes(gamegen::MakeCareer({.Seed = seed++}))
                    : profile.Bytes;
            test::WriteCareerBytes(folder.Path(), profile.Name, bytes, profile.FileName);
        }
        test::ScanProfilesShown(state, view);
        view.Messages.clear();
        SetCatalogue(state, {{3, true}}, {{2, true}});
    }

    int Number(const std::string& name) const {
        for (int n = 1; n <= state.ProfileCount; ++n) {
            if (state.Profiles[n].Name == name) {
                return n;
            }
        }
        ADD_FAILURE() << "no profile " << name;
        return 1;
    }
    void Select(const std::string& name) { state.Profiles[Number(name)].Selected = -1; }
    const TCareer& Career(const std::string& name) const { return state.Careers[Number(name)]; }

    fs::path Folder(const std::string& name) const { return folder / "ZR9-Saves" / name; }
    // The files of a profile folder with their bytes, but for the record of its add-on rows,
    // which the tests of carried rows look at.
    std::map<std::string, std::string> Files(const std::string& name) const {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder(name))) {
            if (entry.is_regular_file() && entry.path().filename() != "ZR9Man.rows") {
                files[PathToUtf8(entry.path().filename())] = ReadBytes(entry.path());
            }
        }
        return files;
    }

    // Plans the update and writes it, as the save does.
    void Update() {
        TCareerPlan plan = PlanCareerUpdate(state, clock);
        for (const TCareerSkip& skipped : plan.Skipped) {
            view.ShowMessage(skipped.Message, "Warning");
        }
        for (const TCareerWrite& write : plan.Writes) {
            if (write.RowsRebuilt) {
                view.ShowMessage(*write.RowsRebuilt, "Warning");
            }
        }
        if (plan.ClockWarning) {
            view.ShowMessage(*plan.ClockWarning, "Warning");
        }
        WriteCareers(state, plan, [](const std::string&, bool) {});
    }

    test::TempFolder folder;
    TState state;
    PlainView view;
    FixedClock clock{{2008, 12, 20, 14, 5, 9}};
};

using TFiles = std::map<std::string, std::string>;

TEST(UpdateCareers, ReplacesTheCareerFileAsSpelledAndKeepsTheOldAsATimeStampedBackup) {
    const std::vector<TProfileFile> profiles = {
        {"Anna", "career.zrc"}, {"Ben", "Career.zrc"}, {"Cleo", "CAREER.ZRC"}};
    TGame game(profiles);
    std::map<std::string, std::string> before;
    std::map<std::string, TCareer> expected;
    for (const TProfileFile& profile : profiles) {
        game.Select(profile.Name);
        before[profile.Name] = ReadBytes(game.Folder(profile.Name) / profile.FileName);
        expected[profile.Name] = UpdatedCareer(game.Career(profile.Name), game.state, true);
    }

    game.Update();

    for (const TProfileFile& profile : profiles) {
        const std::string& name = profile.Name;
        EXPECT_EQ(game.Career(name), expected[name]) << name;
        EXPECT_EQ(game.Files(name),
                  (TFiles{{profile.FileName, WriteBlockFile(expected[name], profile.FileName)},
                          {kBackup, before[name]}}))
            << name;
    }
    EXPECT_TRUE(game.view.Messages.empty());
}

TEST(UpdateCareers, UnselectedProfilesAreNotTouched) {
    TGame game({{"Anna"}, {"Ben"}, {"Cleo"}});
    game.Select("Ben");
    const TFiles anna = game.Files("Anna");
    const TFiles cleo = game.Files("Cleo");
    const TCareer annaCareer = game.Career("Anna");

    game.Update();

    EXPECT_EQ(game.Files("Anna"), anna);
    EXPECT_EQ(game.Files("Cleo"), cleo);
    EXPECT_EQ(game.Career("Anna"), annaCareer);
    EXPECT_TRUE(game.Files("Ben").contains(kBackup));
}

// A backup is never overwritten: a second save in the same second ("Save all changes", then
// "Save && Run ZR9") takes the next number, unless a backup of that second holds the
// career's bytes already.
TEST(UpdateCareers, BackupsOfTheSameSecondTakeTheNextFreeName) {
    struct Case {
        const char* what;
        std::function<void(TGame&)> prepare;
        // The backup names that hold the career as it was before this update; the rest of
        // the names found beforehand keep their bytes.
        std::vector<std::string> holdingTheOldCareer;
    };
    const std::vector<Case> cases = {
        {"a save before, the career changed since",
         [](TGame& game) {
             game.Update();
             game.state.Sceneries[1].Selected = 0;
         },
         {kSecond}},
        {"a save before, the career unchanged since",
         [](TGame& game) {
             test::WriteBytes(game.Folder("Anna") / kBackup,
                              ReadBytes(game.Folder("Anna") / "career.zrc"));
         },
         {kBackup}},
        {"the name taken in other letters",
         [](TGame& game) {
             test::WriteBytes(game.Folder("Anna") / "career 2008-12-20 14-05-09.BAK", "kept");
         },
         {kSecond}},
        {"a folder and a second backup in the way",
         [](TGame& game) {
             fs::create_directory(game.Folder("Anna") / kBackup);
             test::WriteBytes(game.Folder("Anna") / kSecond, "kept");
         },
         {kThird}},
    };
    for (const Case& c : cases) {
        TGame game({{"Anna"}});
        game.Select("Anna");
        c.prepare(game);
        const TFiles before = game.Files("Anna");
        const std::string career = before.at("career.zrc");

        game.Update();

        const TFiles after = game.Files("Anna");
        EXPECT_EQ(after.at("career.zrc"), WriteBlockFile(game.Career("Anna"), "career.zrc"))
            << c.what;
        for (const auto& [name, bytes] : after) {
            if (name == "career.zrc") {
                continue;
            }
            const bool holdsOld =
                std::find(c.holdingTheOldCareer.begin(), c.holdingTheOldCareer.end(), name) !=
                c.holdingTheOldCareer.end();
            EXPECT_EQ(bytes, holdsOld ? career : before.at(name)) << c.what << ": " << name;
        }
        EXPECT_EQ(after.size(), before.size() + (before.contains(c.holdingTheOldCareer[0]) ? 0 : 1))
            << c.what;
    }
}

// A backup name holds four digits of the year and a time Windows can stamp a file with: a
// clock outside the years 1980 to 9999 gives the nearest moment inside them, and a warning.
TEST(UpdateCareers, AClockOutsideTheYearsABackupNameTellsIsClampedWithAWarning) {
    struct Case {
        TLocalDateTime now;
        const char* backup;
    };
    for (const Case& c : {Case{{10000, 1, 1, 0, 0, 0}, "Career 9999-12-31 23-59-59.bak"},
                          Case{{1970, 1, 1, 0, 0, 5}, "Career 1980-01-01 00-00-00.bak"},
                          Case{{1980, 1, 1, 0, 0, 0}, "Career 1980-01-01 00-00-00.bak"},
                          Case{{9999, 12, 31, 23, 59, 59}, "Career 9999-12-31 23-59-59.bak"}}) {
        SCOPED_TRACE(c.backup);
        TGame game({{"Anna"}});
        game.Select("Anna");
        const std::string career = ReadBytes(game.Folder("Anna") / "career.zrc");
        game.clock.Set(c.now);

        game.Update();

        EXPECT_EQ(game.Files("Anna").at(c.backup), career);
        const bool wrong = c.now.Year < 1980 || c.now.Year > 9999;
        ASSERT_EQ(game.view.Messages.size(), wrong ? 1u : 0u);
        if (wrong) {
            EXPECT_EQ(game.view.Messages[0].Text,
                      "The clock says the year " + std::to_string(c.now.Year) +
                          ", which cannot be right: the career backups are named as of " +
                          std::string(c.backup).substr(7, 19) +
                          " instead. Set the computer's date and time.");
        }
    }
}

// "Career.new" is where earlier versions wrote the new career first; what an interrupted run
// of theirs left there is removed as an entry and never written through.
TEST(UpdateCareers, ALeftoverCareerNewIsNoObstacle) {
    for (const bool folder : {false, true}) {
        TGame game({{"Anna"}});
        game.Select("Anna");
        const fs::path leftover = game.Folder("Anna") / "Career.new";
        if (folder) {
            fs::create_directory(leftover);
        } else {
            test::WriteBytes(leftover, "half a career");
        }

        game.Update();

        EXPECT_EQ(ReadBytes(game.Folder("Anna") / "career.zrc"),
                  WriteBlockFile(game.Career("Anna"), "career.zrc"))
            << folder;
        EXPECT_EQ(fs::exists(leftover), folder) << "only an empty name is removed";
    }
}

// A player write-protects a career to keep it as it is; replacing it through a rename needs
// only a writable folder. Tested as a user who is not root.
// A player who keeps a career to themselves (owner only) finds it so after the update.
TEST(UpdateCareers, TheNewCareerKeepsTheOldOnesPermissions) {
    TGame game({{"Anna"}});
    game.Select("Anna");
    const fs::path career = game.Folder("Anna") / "career.zrc";
    fs::permissions(career, fs::perms::owner_read | fs::perms::owner_write);
    const fs::perms kept = fs::status(career).permissions();

    game.Update();

    EXPECT_EQ(fs::status(career).permissions(), kept);
}

TEST(UpdateCareers, AWriteProtectedCareerIsLeftAloneBeforeAnythingIsWritten) {
    TGame game({{"Anna"}});
    game.Select("Anna");
    const fs::path career = game.Folder("Anna") / "career.zrc";
    test::WriteProtectForPlayer(career, game.folder.Path());
    const TFiles before = game.Files("Anna");

    const int result = test::RunAsPlayer([&] {
        try {
            game.Update();
        } catch (const Error& error) {
            return error.Text() == test::WriteProtectedError() && error.File() == career.string()
                       ? 0
                       : 2;
        }
        return 1;
    });

    EXPECT_EQ(result, 0) << "1: replaced, 2: another error, 9: still root";
    EXPECT_EQ(game.Files("Anna"), before);
}

TEST(UpdateCareers, ACareerTheGameWroteSinceTheStartUpIsReadAgain) {
    const TCareer raced = GameCareer(99);
    const TDamaged damaged = Damaged(raced);
    struct Case {
        const char* what;
        std::string written;
        bool updated;
    };
    const std::vector<Case> cases = {
        {"the player raced on", WriteBlockFile(raced, "career.zrc"), true},
        {"the new file is damaged", damaged.Bytes, false},
    };
    for (const Case& c : cases) {
        TGame game({{"Anna"}});
        game.Select("Anna");
        const fs::path file = game.Folder("Anna") / "career.zrc";
        const auto readAt = fs::last_write_time(file);
        test::WriteBytes(file, c.written);
        fs::last_write_time(file, readAt + 1min);

        game.Update();

        if (c.updated) {
            const TCareer expected = UpdatedCareer(raced, game.state, true);
            EXPECT_EQ(game.Files("Anna"),
                      (TFiles{{"career.zrc", WriteBlockFile(expected, "career.zrc")},
                              {kBackup, c.written}}))
                << c.what;
            EXPECT_TRUE(game.view.Messages.empty()) << c.what;
        } else {
            EXPECT_EQ(game.Files("Anna"), (TFiles{{"career.zrc", c.written}})) << c.what;
            ASSERT_TRUE(game.Career("Anna").ReadStopped) << c.what;
            EXPECT_EQ(game.Career("Anna").ReadStopped->Offset, damaged.At) << c.what;
            EXPECT_EQ(game.view.Messages.size(), 1u) << c.what;
        }
    }
}

TEST(UpdateCareers, ACareerThatCannotTakeTheUpdateIsSkippedWithAMessage) {
    const TCareer sound = GameCareer();
    const auto changed = [&sound](const std::function<void(TCareer&)>& change) {
        TCareer career = sound;
        change(career);
        return WriteBlockFile(career, "career.zrc");
    };
    const TDamaged damaged = Damaged(sound);
    struct Case {
        const char* what;
        std::string bytes;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"16 tables", changed([](TCareer& career) {
             career.TableCount = 16;
             career.Header[8] = 16;
         }),
         "the career has 16 tables, the game's layout at least 17"},
        {"9 columns in the track table",
         changed([](TCareer& career) { career.Tables[8].ColumnCount = 9; }),
         "table 8 has 9 columns, the game's layout at least 10"},
        {"no column in the car table",
         changed([](TCareer& career) { career.Tables[13].ColumnCount = 0; }),
         "table 13 has 0 columns, the game's layout at least 1"},
        {"5 scenery rows",
         changed([](TCareer& career) { career.Tables[9].Columns[1].ValueCount = 5; }),
         "column 1 of table 9 has 5 rows, the game's layout at least 6"},
        {"127 rows in the last race column",
         changed([](TCareer& career) { career.Tables[17].Columns[3].ValueCount = 127; }),
         "column 3 of table 17 has 127 rows, the game's layout at least 128"},
        {"read only in part", damaged.Bytes,
         "it is damaged at byte " + std::to_string(damaged.At) + " and was read only in part"},
    };
    for (const Case& c : cases) {
        TGame game({{"Anna", "career.zrc", c.bytes}, {"Ben"}});
        game.Select("Anna");
        game.Select("Ben");

        game.Update();

        EXPECT_EQ(game.Files("Anna"), (TFiles{{"career.zrc", c.bytes}})) << c.what;
        EXPECT_EQ(game.view.Messages,
                  (std::vector<TPlainMessage>{
                      {"The career of profile \"Anna\" (ZR9-Saves\\Anna\\career.zrc) was not "
                       "updated: " +
                           c.reason + ".",
                       "Warning"}}))
            << c.what;
        EXPECT_TRUE(game.Files("Ben").contains(kBackup)) << c.what;
    }
}

// An add-on of the catalogue by its folder or file name.
struct TNamedAddon {
    std::string Name;
    std::int32_t Count = 0;
    bool Selected = true;
};

void SetNamedCatalogue(TState& state, const std::vector<TNamedAddon>& sceneries,
                       const std::vector<TNamedAddon>& missions) {
    const auto unnamed = [](const std::vector<TNamedAddon>& addons) {
        std::vector<TAddon> counts;
        for (const TNamedAddon& addon : addons) {
            counts.push_back({addon.Count, addon.Selected});
        }
        return counts;
    };
    SetCatalogue(state, unnamed(sceneries), unnamed(missions));
    for (std::size_t s = 0; s < sceneries.size(); ++s) {
        state.Sceneries[static_cast<std::int64_t>(s) + 1].Folder = sceneries[s].Name;
    }
    for (std::size_t m = 0; m < missions.size(); ++m) {
        state.Missions[static_cast<std::int64_t>(m) + 1].FileName = missions[m].Name;
    }
}

TCareer CareerOnDisk(const TGame& game, const std::string& name) {
    TCareer career;
    const fs::path file = game.Folder(name) / "career.zrc";
    ReadBlockFile(ReadBytes(file), "career.zrc", kCareerRoom, career);
    return career;
}

// The game's part: it rewrites the career as it is played, while the tool is open.
void PlayOn(TGame& game, const std::string& name, const std::function<void(TCareer&)>& play) {
    TCareer career = CareerOnDisk(game, name);
    play(career);
    const fs::path file = game.Folder(name) / "career.zrc";
    const auto writtenAt = fs::last_write_time(file);
    test::WriteBytes(file, WriteBlockFile(career, "career.zrc"));
    fs::last_write_time(file, writtenAt + 1min);
}

// Laps, wins, a lap record on the second track of the first add-on scenery, which the player
// also sold; the first add-on mission won, its second race placed.
void RaceOnTheAddons(TCareer& career) {
    SetValueAt(career, 8, 1, 186, IntegerValue(0));
    SetValueAt(career, 8, 2, 186, IntegerValue(12));
    SetValueAt(career, 8, 3, 186, IntegerValue(4));
    SetValueAt(career, 8, 5, 186, TextValue("01:23.45"));
    SetValueAt(career, 10, 2, 75, IntegerValue(1));
    SetValueAt(career, 17, 1, 130, IntegerValue(3));
}

// Rows `first` on of each column of the table, `count` of them.
std::vector<std::vector<TDsValue>> TableRows(const TCareer& career, std::int32_t t,
                                             std::int32_t columns, std::int32_t first,
                                             std::int32_t count) {
    std::vector<std::vector<TDsValue>> rows;
    for (std::int32_t c = 1; c <= columns; ++c) {
        rows.push_back(Rows(career, t, c, first, first + count - 1));
    }
    return rows;
}

TEST(CarriedRows, ProgressOnAddonsFollowsThemToTheirNewRowsAndComesBackFromTheStore) {
    TGame game({{"Anna"}});
    game.Select("Anna");
    SetNamedCatalogue(game.state, {{"Alps", 3}}, {{"Rally.MIS", 2}});
    game.Update();
    PlayOn(game, "Anna", RaceOnTheAddons);
    const TCareer raced = CareerOnDisk(game, "Anna");

    // A scenery and a mission installed since come before them in the catalogue.
    SetNamedCatalogue(game.state, {{"Coast", 2}, {"Alps", 3}},
                      {{"Bonus.MIS", 1}, {"Rally.MIS", 2}});
    game.Update();

    const TCareer moved = CareerOnDisk(game, "Anna");
    ASSERT_EQ(RowCount(moved, 8, 1), 184 + 5);
    std::vector<std::vector<TDsValue>> alps = TableRows(raced, 8, 10, 185, 3);
    alps[0][1] = IntegerValue(1);  // "Buy all cars and tracks" on top
    EXPECT_EQ(TableRows(moved, 8, 10, 187, 3), alps);
    EXPECT_EQ(Rows(moved, 8, 3, 185, 186), std::vector<TDsValue>(2, IntegerValue(0)));
    EXPECT_EQ(Rows(moved, 9, 1, 7, 8),
              (std::vector<TDsValue>{IntegerValue(185), IntegerValue(187)}));
    EXPECT_EQ(TableRows(moved, 10, 4, 76, 1), TableRows(raced, 10, 4, 75, 1));
    EXPECT_EQ(TableRows(moved, 17, 3, 130, 2), TableRows(raced, 17, 3, 129, 2));
    EXPECT_EQ(Rows(moved, 10, 2, 75, 75), std::vector<TDsValue>{IntegerValue(0)});
    EXPECT_EQ(ValueAt(moved, 17, 1, 129), IntegerValue(0));

    // Unselected, the rows go to the store; selected again, they come back.
    SetNamedCatalogue(game.state, {{"Coast", 2}, {"Alps", 3, false}},
                      {{"Bonus.MIS", 1}, {"Rally.MIS", 2, false}});
    game.Update();
    const TCareer without = CareerOnDisk(game, "Anna");
    EXPECT_EQ(RowCount(without, 8, 1), 184 + 2);
    EXPECT_EQ(RowCount(without, 10, 1), 75);
    EXPECT_EQ(RowCount(without, 17, 1), 129);
    SetNamedCatalogue(game.state, {{"Coast", 2}, {"Alps", 3}},
                      {{"Bonus.MIS", 1}, {"Rally.MIS", 2}});
    game.clock.Set({2008, 12, 20, 14, 5, 10});
    game.Update();

    EXPECT_EQ(CareerOnDisk(game, "Anna"), moved);
    EXPECT_TRUE(game.view.Messages.empty());
}

// Whatever makes the record not fit the career, the add-on rows are rebuilt and the player
// is told why; never does an add-on get another one's rows.
TEST(CarriedRows, ARecordThatDoesNotFitTheCareerGivesNewRowsAndAMessage) {
    const auto editRecord = [](const std::string& what, const std::string& with) {
        return [what, with](TGame& game) {
            const fs::path record = game.Folder("Anna") / "ZR9Man.rows";
            std::string text = ReadBytes(record);
            ASSERT_NE(text.find(what), std::string::npos) << text;
            text.replace(text.find(what), what.size(), with);
            test::WriteBytes(record, text);
        };
    };
    struct Case {
        const char* what;
        std::function<void(TGame&)> change;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"the game added a track row",
         [](TGame& game) {
             PlayOn(game, "Anna", [](TCareer& career) {
                 for (std::int32_t c = 1; c <= 10; ++c) {
                     TDsColumn& column = career.Tables[8].Columns[c];
                     column.Values.Resize(++column.ValueCount);
                     column.Values.Set(column.ValueCount, ValueAt(career, 8, c, 1));
                 }
             });
         },
         "it does not fit its record ZR9-Saves\\Anna\\ZR9Man.rows: column 1 of table 8 has 188 "
         "rows, where the add-ons recorded take 187"},
        {"a scenery row names another track",
         [](TGame& game) {
             PlayOn(game, "Anna",
                    [](TCareer& career) { SetValueAt(career, 9, 1, 7, IntegerValue(186)); });
         },
         "it does not fit its record ZR9-Saves\\Anna\\ZR9Man.rows: row 7 of table 9 does not name "
         "the first track of the scenery recorded there"},
        {"the record edited by hand", editRecord("Held scenery 3", "Held scenery three"),
         "its record ZR9-Saves\\Anna\\ZR9Man.rows is not as ZR9 Manager writes it (line 3: not a "
         "number)"},
        {"a save stopped before it ended", editRecord("State settled", "State pending"),
         "the save that last wrote it was stopped before it ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TGame game({{"Anna"}});
        game.Select("Anna");
        SetNamedCatalogue(game.state, {{"Peak", 3, false}, {"Alps", 3}}, {{"Rally.MIS", 2}});
        game.Update();
        PlayOn(game, "Anna", RaceOnTheAddons);
        c.change(game);
        game.clock.Set({2008, 12, 20, 14, 5, 10});

        SetNamedCatalogue(game.state, {{"Peak", 3}, {"Alps", 3}}, {{"Rally.MIS", 2}});
        game.Update();

        const TCareer updated = CareerOnDisk(game, "Anna");
        ASSERT_EQ(RowCount(updated, 8, 3), 184 + 6);
        EXPECT_EQ(Rows(updated, 8, 3, 185, 190), std::vector<TDsValue>(6, IntegerValue(0)));
        EXPECT_EQ(Rows(updated, 10, 2, 75, 75), std::vector<TDsValue>{IntegerValue(0)});
        EXPECT_EQ(Rows(updated, 17, 1, 129, 130), std::vector<TDsValue>(2, IntegerValue(0)));
        ASSERT_EQ(game.view.Messages.size(), 1u);
        EXPECT_EQ(game.view.Messages[0].Text,
                  "The career of profile \"Anna\" (ZR9-Saves\\Anna\\career.zrc) cannot carry "
                  "over its rows of add-ons this time: " +
                      c.reason +
                      ". The add-ons get the rows ZR9 Manager kept of them, or new ones; the old "
                      "career is kept as a backup.");
    }
}

// The record is the tool's own file: written through no link, not even onto a file inside the
// game folder, which it would otherwise overwrite.
TEST(CarriedRows, ARecordThatIsALinkStopsTheUpdateBeforeAnythingIsWritten) {
    TGame game({{"Anna"}, {"Ben"}});
    game.Select("Anna");
    const fs::path record = game.Folder("Anna") / "ZR9Man.rows";
    std::error_code noLinks;
    fs::create_symlink(game.Folder("Ben") / "career.zrc", record, noLinks);
    if (noLinks) {
        GTEST_SKIP() << "this system makes no symbolic links: " << noLinks.message();
    }
    const TFiles anna = game.Files("Anna");
    const TFiles ben = game.Files("Ben");

    try {
        game.Update();
        ADD_FAILURE() << "updated";
    } catch (const Error& error) {
        EXPECT_EQ(error.Text(), "Not a file");
        EXPECT_EQ(error.File(), PathToUtf8(record));
    }

    EXPECT_EQ(game.Files("Anna"), anna);
    EXPECT_EQ(game.Files("Ben"), ben);
    EXPECT_TRUE(fs::is_symlink(record));
}

// The careers are updated and encoded on several threads: the plan must not depend on how
// many, and the first error in profile order is the one told, whichever step it is.
void ExpectSamePlans(const TCareerPlan& one, const TCareerPlan& many, const std::string& what) {
    ASSERT_EQ(one.Writes.size(), many.Writes.size()) << what;
    for (std::size_t i = 0; i < one.Writes.size(); ++i) {
        const TCareerWrite& a = one.Writes[i];
        const TCareerWrite& b = many.Writes[i];
        EXPECT_EQ(a.Profile, b.Profile) << what;
        EXPECT_EQ(a.Target.File, b.Target.File) << what;
        EXPECT_EQ(a.Target.Backup, b.Target.Backup) << what;
        EXPECT_TRUE(a.Bytes == b.Bytes) << what << ", profile " << a.Profile;
        EXPECT_EQ(a.RecordBefore, b.RecordBefore) << what;
        EXPECT_TRUE(a.RecordPending == b.RecordPending) << what;
        EXPECT_TRUE(a.RecordSettled == b.RecordSettled) << what;
        EXPECT_EQ(a.CareerChanges, b.CareerChanges) << what;
        EXPECT_EQ(a.RecordChanges, b.RecordChanges) << what;
        EXPECT_EQ(a.RowsKept, b.RowsKept) << what;
        EXPECT_EQ(a.RowsAdded, b.RowsAdded) << what;
        EXPECT_EQ(a.RowsDropped, b.RowsDropped) << what;
        EXPECT_EQ(a.RowsRebuilt, b.RowsRebuilt) << what;
    }
    ASSERT_EQ(one.Skipped.size(), many.Skipped.size()) << what;
    for (std::size_t i = 0; i < one.Skipped.size(); ++i) {
        EXPECT_EQ(one.Skipped[i].Profile, many.Skipped[i].Profile) << what;
        EXPECT_EQ(one.Skipped[i].Message, many.Skipped[i].Message) << what;
    }
}

TEST(CareerPlanThreads, OneThreadAndEightPlanTheSameCareers) {
    const TDamaged damaged = Damaged(GameCareer());
    TGame game({{"Anna"}, {"Ben", "career.zrc", damaged.Bytes}, {"Cleo"}, {"Dora"}, {"Emil"}});
    for (const char* name : {"Anna", "Ben", "Cleo", "Dora", "Emil"}) {
        game.Select(name);
    }
    game.Update();
    // Cleo's rows are tracked, Dora's record is one a hand edited, Emil's is pending; the
    // scenery leaves the careers for the store.
    test::WriteBytes(game.Folder("Dora") / "ZR9Man.rows", "not a record\r\n");
    std::string pending = ReadBytes(game.Folder("Emil") / "ZR9Man.rows");
    pending.replace(pending.find("State settled"), 13, "State pending");
    test::WriteBytes(game.Folder("Emil") / "ZR9Man.rows", pending);
    game.state.Sceneries[1].Selected = 0;

    const TCareerPlan one = PlanCareerUpdate(game.state, game.clock, 1);
    const TCareerPlan many = PlanCareerUpdate(game.state, game.clock, 8);

    ExpectSamePlans(one, many, "after a first update");
    EXPECT_EQ(many.Writes.size(), 4U);
    EXPECT_EQ(many.Skipped.size(), 1U);
}

TEST(CareerPlanThreads, TheFirstErrorInProfileOrderIsTheOneTold) {
    // Anna's record is too large to be the tool's, which is found while her career is
    // planned; Ben's is a folder, which is found when his career's place is looked for.
    TGame game({{"Anna"}, {"Ben"}});
    game.Select("Anna");
    game.Select("Ben");
    const fs::path annasRecord = game.Folder("Anna") / "ZR9Man.rows";
    test::WriteBytes(annasRecord, "");
    fs::resize_file(annasRecord, (std::uint64_t{64} << 20) + 1);
    fs::create_directory(game.Folder("Ben") / "ZR9Man.rows");

    for (const int threads : {1, 8}) {
        try {
            PlanCareerUpdate(game.state, game.clock, threads);
            ADD_FAILURE() << threads << " threads: planned";
        } catch (const Error& error) {
            EXPECT_EQ(error.File(), PathToUtf8(annasRecord)) << threads << " threads";
        }
    }
}

}  // namespace
}  // namespace zr9
