// Archives as add-on authors make them, with the tools Debian has: Info-ZIP's zip, 7-Zip and
// bsdtar, each read back to the bytes they were given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "archive/ZipArchive.h"
#include "tests/support/RunCommand.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

using test::ShellQuoted;

TEST(ZipArchiveFromTools, ReadsWhatZipSevenZipAndBsdtarWrite) {
    test::TempFolder temp;
    const std::map<std::string, std::string> files = {
        {"Alps/EditScenery.sc2", std::string(5000, 'a') + "end"},
        {"Alps/Tracks/BG_Alps.tga", std::string(70000, '\x7f')},
        {"Fj\xC3\xA4ll/notes.txt", "UTF-8 name"},
        {"empty.txt", ""},
    };
    for (const auto& [name, bytes] : files) {
        test::WriteBytes(temp / ("in/" + name), bytes);
    }
    const std::string in = ShellQuoted((temp / "in").string());
    const struct {
        const char* Archive;
        std::string Command;  // writes the archive named %, from the current folder
    } tools[] = {
        {"zip.zip", "zip -qr % ."},
        {"stored.zip", "zip -0qr % ."},
        {"zip64.zip", "zip -fz -qr % ."},
        {"pipe.zip", "find . -type f | sort | zip -q - -@ > %"},  // data descriptors
        {"7z.zip", "7z a -tzip -bso0 -bsp0 % ."},
        {"bsdtar.zip", "bsdtar --format zip -cf % ."},
    };
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.Command);
        const std::filesystem::path archive = temp / tool.Archive;
        std::string command = tool.Command;
        command.replace(command.find('%'), 1, ShellQuoted(archive.string()));
        ASSERT_EQ(std::system(("cd " + in + " && " + command).c_str()), 0);
        ZipArchive zip = ZipArchive::Open(std::make_unique<FileZipSource>(archive));
        std::map<std::string, std::string> read;
        for (const TZipEntry& entry : zip.Entries()) {
            if (entry.Kind == TZipEntryKind::File) {
                std::string name = entry.Name;
                if (name.rfind("./", 0) == 0) {
                    name.erase(0, 2);
                }
                read[name] = zip.ReadWhole(entry);
            }
        }
        EXPECT_EQ(read, files);
    }
}

}  // namespace
}  // namespace zr9
