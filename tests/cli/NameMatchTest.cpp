// How a name a player types finds its record: exactly, else in another letter case if only
// one record fits.
#include <gtest/gtest.h>

#include <vector>

#include "cli/NameMatch.h"
#include "common/Error.h"
#include "platform/Cp1252.h"

namespace zr9 {
namespace {

TEST(RecordNamed, FindsTheExactNameElseTheOneThatDiffersInLetterCaseAlone) {
    std::vector<std::string> names;
    for (const char* utf8 : {"Alps", "Öde", "öde", "Šumava", "Salt Bay"}) {
        names.push_back(Utf8ToCp1252Lossy(utf8));  // as the records hold names
    }
    const auto nameOf = [&](int n) -> const std::string& {
        return names[static_cast<std::size_t>(n - 1)];
    };
    struct TCase {
        const char* typed;  // UTF-8
        int found;          // 0: refused
        const char* reported;
    };
    const TCase cases[] = {
        {"Alps", 1, ""},
        {"alps", 1, ""},
        {"ALPS", 1, ""},
        {"šUMAVA", 4, ""},
        {"salt bay", 5, ""},
        {"Öde", 2, ""},  // the exact name, although "öde" differs from it in case alone
        {"öde", 3, ""},
        {"ÖDE", 0, "Ambiguous scenery: \"ÖDE\" matches Öde, öde in letter case alone"},
        {"Alp", 0, "Unknown scenery: \"Alp\"; known: Alps, Öde, öde, Šumava, Salt Bay"},
        {"salt  bay", 0, "Unknown scenery"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.found != 0) {
            EXPECT_EQ(cli::RecordNamed(c.typed, 5, nameOf, "scenery"), c.found);
            continue;
        }
        try {
            cli::RecordNamed(c.typed, 5, nameOf, "scenery");
            ADD_FAILURE() << "not refused";
        } catch (const Error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(c.reported)) << error.what();
        }
    }
}

TEST(RecordNamed, NoRecordsLeaveNothingToChoose) {
    const auto nameOf = [](int) -> const std::string& { throw std::logic_error("no record"); };
    EXPECT_THROW(
        {
            try {
                cli::RecordNamed("Sten", 0, nameOf, "profile");
            } catch (const Error& error) {
                EXPECT_STREQ(error.what(), "Unknown profile: \"Sten\"; known: none");
                throw;
            }
        },
        Error);
}

}  // namespace
}  // namespace zr9
