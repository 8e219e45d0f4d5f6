#include "install/EntryNames.h"

#include <gtest/gtest.h>

namespace zr9 {
namespace {

TEST(EntryNames, KeepsTheNamesWindowsAndTheGameCanHold) {
    const struct {
        std::string Name;
        std::vector<std::string> Components;
    } cases[] = {
        {"Alps/EditScenery.sc2", {"Alps", "EditScenery.sc2"}},
        {"Alps/", {"Alps"}},
        {"Fj\xC3\xA4ll/Tracks/a b.tga", {"Fj\xE4ll", "Tracks", "a b.tga"}},
        {"CONSOLE/CON1.txt", {"CONSOLE", "CON1.txt"}},
        {"...hidden/.x", {"...hidden", ".x"}},
    };
    for (const auto& c : cases) {
        const TEntryName name = CheckEntryName(c.Name);
        EXPECT_FALSE(name.Refusal) << c.Name << ": " << *name.Refusal;
        EXPECT_EQ(name.Components, c.Components) << c.Name;
    }
}

TEST(EntryNames, RefusesEachNameThatWouldEscapeOrThatWindowsCannotHold) {
    const struct {
        std::string Name;
        std::string Rule;
    } cases[] = {
        {"/etc/passwd", "absolute"},
        {"//server/share", "absolute"},
        {"c:/x", "drive"},
        {"C:x", "drive"},
        {"a/../../x", "\"..\""},
        {"./x", "\".\""},
        {"a//x", "empty folder name"},
        {"a\\..\\x", "backslash"},
        {"a/b\tc", "control character"},
        {"a/b\x7f", "control character"},
        {"a/b<c", "character <"},
        {"a/b|c", "character |"},
        {"a/b:stream", "character :"},
        {"a/b*", "character *"},
        {"a/b\"", "character \""},
        {"a/b.", "dot or a space"},
        {"a /b", "dot or a space"},
        {"nul", "device name NUL"},
        {"a/Com1.tga", "device name COM1"},
        {"a/lpt9", "device name LPT9"},
        {"a/\xE4\xB8\xAD", "code page"},
        {"a/\xFF", "code page"},
    };
    for (const auto& c : cases) {
        const TEntryName name = CheckEntryName(c.Name);
        ASSERT_TRUE(name.Refusal) << c.Name;
        EXPECT_NE(name.Refusal->find(c.Rule), std::string::npos) << c.Name << ": " << *name.Refusal;
    }
}

TEST(EntryNames, TellsProgramsByTheirExtension) {
    for (const char* name : {"setup.exe", "HOOK.DLL", "a.com", "run.bat", "x.cmd", "s.scr", "p.ps1",
                             "v.vbs", "j.js", "i.msi", "l.lnk", "s.sh"}) {
        EXPECT_TRUE(IsProgramName(name)) << name;
    }
    for (const char* name : {"EditScenery.sc2", "readme.txt", "exe", "map.tga", "a.json"}) {
        EXPECT_FALSE(IsProgramName(name)) << name;
    }
}

}  // namespace
}  // namespace zr9
