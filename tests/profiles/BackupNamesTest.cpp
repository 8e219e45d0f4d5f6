#include "profiles/BackupNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zr9 {
namespace {

// Only the very names the tool gives its backups are taken for its own, in any letter case.
TEST(BackupNames, OnlyTheNamesTheToolGivesAreTakenForItsBackups) {
    const TLocalDateTime when{2008, 12, 20, 14, 5, 9};
    struct Case {
        std::string name;
        std::optional<TBackupStamp> stamp;
    };
    const std::vector<Case> cases = {
        {"Career 2008-12-20 14-05-09.bak", TBackupStamp{when, 1}},
        {"career 2008-12-20 14-05-09.BAK", TBackupStamp{when, 1}},
        {"Career 2008-12-20 14-05-09 (2).bak", TBackupStamp{when, 2}},
        {"Career 2008-12-20 14-05-09 (17).bak", TBackupStamp{when, 17}},
        {"Career 2008-12-20 14-05-09 (1).bak", std::nullopt},
        {"Career 2008-12-20 14-05-09 (02).bak", std::nullopt},
        {"Career 2008-12-20 14-05-09 ().bak", std::nullopt},
        {"Career 2008-12-20 14-05-09 (2.bak", std::nullopt},
        {"Career 2008-12-20 14-5-09.bak", std::nullopt},
        {"Career 2008-12-20 14:05:09.bak", std::nullopt},
        {"Career 2008-12-20 14-05-09.bak.bak", std::nullopt},
        {"Career 2008-12-20 14-05-09", std::nullopt},
        {"Career old.bak", std::nullopt},
        {"ZR9 2008-12-20 14-05-09.bak", std::nullopt},
        {"Career 2008-12-20 14-05-0x.bak", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseStampedBackupName(kCareerBackupStem, c.name), c.stamp) << c.name;
    }
    EXPECT_EQ(StampedBackupName(kDatabaseBackupStem, when, 3), "ZR9 2008-12-20 14-05-09 (3).bak");
    EXPECT_EQ(ParseStampedBackupName(kDatabaseBackupStem, "ZR9 2008-12-20 14-05-09 (3).bak"),
              (TBackupStamp{when, 3}));
}

}  // namespace
}  // namespace zr9
