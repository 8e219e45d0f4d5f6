/*
 * Checks how the platform layer lists, reads, copies, replaces and stamps files, using real files
 * in temporary folders. Where a call must fail, test::ErrorOf mostly runs it and hands back the
 * Error, whose text, detail and file are then compared. After a refused write the tests read the
 * files again or list the folder, so a changed file or a left-over one would show.
 */
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "common/Error.h"
#include "platform/PathText.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FolderListing.h"
#include "tests/support/Player.h"
#include "tests/support/SystemErrors.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

TEST(ListFolder, GivesEntriesInWindowsOrderAndFlagsNamesTheGameCannotUse) {
    TempFolder folder;
    // The last name has no Windows-1252 form.
    for (const char* name : {"b", "A", "c_", "\u00C9lan", "\u65E5\u672C"}) {
        fs::create_directories(folder / name);
    }
    // The only entry that is not a folder, so the IsFolder check below sees both answers.
    WriteBytes(folder / "notes.txt", "x");

    const std::vector<TFolderEntry> entries = ListFolder(folder.Path());
    std::vector<std::string> names;
    for (const TFolderEntry& entry : entries) {
        names.push_back(entry.NativeName);
        EXPECT_EQ(entry.Usable, entry.NativeName != "\u65E5\u672C") << entry.NativeName;
        EXPECT_EQ(entry.IsFolder, entry.NativeName != "notes.txt") << entry.NativeName;
        EXPECT_EQ(entry.Path, folder / entry.NativeName);
        // NativeName is UTF-8 while Name is Windows-1252: É takes two bytes in the first and the
        // single byte 0xC9 in the second.
        if (entry.NativeName == "\u00C9lan") {
            EXPECT_EQ(entry.Name, "\xC9lan");
        }
    }
    // Letter case does not separate "A" from "b", and É sorts after every ASCII name. The unusable
    // name is still listed, only flagged.
    EXPECT_EQ(names,
              (std::vector<std::string>{"A", "b", "c_", "notes.txt", "\u00C9lan", "\u65E5\u672C"}));
}

TEST(ListFolder, MissingFolderIsReportedWithItsName) {
    TempFolder folder;
    const Error error = test::ErrorOf([&] { ListFolder(folder / "nothing"); });
    EXPECT_EQ(error.Text(), "File not found");
    EXPECT_EQ(error.File(), PathToUtf8(folder / "nothing"));
}

TEST(ReadWholeFile, MissingFileNamesTheFile) {
    TempFolder folder;
    const Error error = test::ErrorOf([&] { ReadWholeFile(folder / "zr9.ds"); });
    EXPECT_EQ(error.Text(), "File not found");
    EXPECT_NE(std::string(error.what()).find("zr9.ds"), std::string::npos);
}

// What the tool cannot read as a file is named as what it is, before a byte is read.
TEST(ReadWholeFile, RefusesAFolderAndSaysWhatStandsThere) {
    TempFolder folder;
    WriteBytes(folder / "file", "x");
    fs::create_directory(folder / "Folder.MIS");
    const Error error = test::ErrorOf([&] { ReadWholeFile(folder / "Folder.MIS"); });
    EXPECT_EQ(error.Text(), "File not found");
    EXPECT_EQ(error.Detail(), "it is a folder, not a file");
    EXPECT_EQ(error.File(), (folder / "Folder.MIS").string());

    // An empty optional means that nothing prevents reading. Otherwise the reason is the bare
    // phrase, to which ReadWholeFile adds ", not a file" in its error detail.
    EXPECT_EQ(WhyNotReadable(folder / "file"), std::nullopt);
    EXPECT_EQ(WhyNotReadable(folder / "Folder.MIS"), "it is a folder");
    EXPECT_EQ(WhyNotReadable(folder / "missing"), "it does not exist");
}

// A file too large to be one of the game's is refused, naming its size, before it is read: a
// sparse file of that size costs nothing on disk and would cost all of it in memory.
TEST(ReadWholeFile, RefusesAFileLargerThanTheLimitBeforeReadingIt) {
    TempFolder folder;
    const fs::path huge = folder / "zr9.ds";
    WriteBytes(huge, "");
    // One byte over the limit is the smallest size that must be refused, so an off-by-one in the
    // comparison would show here. Growing the empty file this way writes no content.
    fs::resize_file(huge, kLargestFileRead + 1);
    const std::string size = std::to_string(kLargestFileRead + 1);
    // ReadWholeFile and CheckFileSize must refuse alike, with the same text, the size in the
    // detail and the file named.
    for (const auto& action : std::vector<std::function<void()>>{[&] { ReadWholeFile(huge); },
                                                                 [&] { CheckFileSize(huge); }}) {
        const Error error = test::ErrorOf(action);
        EXPECT_EQ(error.Text(), "Range check error");
        EXPECT_NE(error.Detail().find(size), std::string::npos) << error.Detail();
        EXPECT_EQ(error.File(), huge.string());
    }
    WriteBytes(folder / "small", "0123456789");
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9. A file
    // over the limit gives an error, not a shortened result, unlike ReadFilePrefix.
    EXPECT_EQ(ReadWholeFile(folder / "small", 10), "0123456789");
    EXPECT_EQ(test::ErrorOf([&] { ReadWholeFile(folder / "small", 9); }).Text(),
              "Range check error");
}

TEST(ReadFilePrefix, StopsAtTheLimitOrTheEnd) {
    TempFolder folder;
    WriteBytes(folder / "car", "0123456789");
    EXPECT_EQ(ReadFilePrefix(folder / "car", 4), "0123");
    EXPECT_EQ(ReadFilePrefix(folder / "car", 100), "0123456789");
}

TEST(CopyFileNoOverwrite, CopiesOnceWithTheOriginalsModeAndNeverOverwrites) {
    TempFolder folder;
    WriteBytes(folder / "zr9.ds", "first");
    // The mode is set outright, to 0644, so that the comparison below does not rest on the umask
    // of whoever runs the tests.
    fs::permissions(folder / "zr9.ds", fs::perms::owner_read | fs::perms::owner_write |
                                           fs::perms::group_read | fs::perms::others_read);
    CopyFileNoOverwrite(folder / "zr9.ds", folder / "ZR9.bak");
    EXPECT_EQ(ReadBytes(folder / "ZR9.bak"), "first");
    EXPECT_EQ(fs::status(folder / "ZR9.bak").permissions(),
              fs::status(folder / "zr9.ds").permissions());

    // The source now differs from the backup, so an overwrite would show as "second" in ZR9.bak.
    WriteBytes(folder / "zr9.ds", "second");
    const Error exists =
        test::ErrorOf([&] { CopyFileNoOverwrite(folder / "zr9.ds", folder / "ZR9.bak"); });
    EXPECT_EQ(exists.Text(), test::NameTakenError());
    EXPECT_EQ(exists.File(), (folder / "ZR9.bak").string());
    EXPECT_EQ(ReadBytes(folder / "ZR9.bak"), "first");

    const Error missing =
        test::ErrorOf([&] { CopyFileNoOverwrite(folder / "missing", folder / "other.bak"); });
    EXPECT_EQ(missing.Text(), "File not found");
    // Only zr9.ds and ZR9.bak may stand here: neither failed copy leaves an empty target or a
    // temporary file.
    EXPECT_EQ(test::FolderListing(folder.Path()).size(), 2u);
}

TEST(CopyFileNoOverwrite, CopiesAFileLargerThanItsPieces) {
    TempFolder folder;
    std::string bytes;
    // Builds at least 3 MiB and 7 bytes, 3145735 in all, from the text "0,1,2,". The running
    // numbers make a lost, repeated or swapped piece visible, which a constant filler would hide,
    // and the size makes a single small buffer insufficient.
    for (int i = 0; bytes.size() < (3u << 20) + 7; ++i) {
        bytes += std::to_string(i) + ",";
    }
    WriteBytes(folder / "zr9.ds", bytes);
    CopyFileNoOverwrite(folder / "zr9.ds", folder / "ZR9.bak");
    EXPECT_EQ(ReadBytes(folder / "ZR9.bak"), bytes);
}

TEST(ReplaceFile, ReplacesWholeAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const fs::path script = folder / "Runtime.fxp";
    // The old content is longer than the new, so writing over it without cutting the file would
    // leave a tail behind "new".
    WriteBytes(script, "old content that is longer");
    ReplaceFile(script, "new");
    EXPECT_EQ(ReadBytes(script), "new");
    EXPECT_EQ(test::FolderListing(folder.Path()), std::vector<std::string>{"Runtime.fxp"});
}

TEST(ReplaceFile, CreatesAFileThatDidNotExist) {
    TempFolder folder;
    ReplaceFile(folder / "ZR9Man.ini", "settings");
    EXPECT_EQ(ReadBytes(folder / "ZR9Man.ini"), "settings");
}

// A player write-protects a file to keep it as it is. Replacing it needs only a writable
// folder, so the check is the tool's own; it is tested as a user who is not root.
TEST(ReplaceFile, RefusesAWriteProtectedFileAndLeavesItAsItWas) {
    TempFolder folder;
    const fs::path database = folder / "zr9.ds";
    WriteBytes(database, "the game's own");
    test::WriteProtectForPlayer(database, folder.Path());
    // Read after the protection is applied, because this is the mode that the refused replacement
    // must leave in place.
    const fs::perms protectedMode = fs::status(database).permissions();

    // The lambda answers with a number: 0 only if the error has the expected text and names the
    // database, 2 for another Error, and 1 if ReplaceFile returned normally. The message at the
    // check below explains these codes.
    const int result = test::RunAsPlayer([&] {
        try {
            ReplaceFile(database, "rewritten");
        } catch (const Error& error) {
            return error.Text() == test::WriteProtectedError() && error.File() == database.string()
                       ? 0
                       : 2;
        }
        return 1;
    });

    EXPECT_EQ(result, 0) << "1: replaced, 2: another error, 9: still root";
    EXPECT_EQ(ReadBytes(database), "the game's own");
    EXPECT_EQ(fs::status(database).permissions(), protectedMode);
    EXPECT_EQ(test::FolderListing(folder.Path()), std::vector<std::string>{"zr9.ds"});
}

TEST(ReplaceFile, AFailedWriteLeavesNoFileBehind) {
    TempFolder folder;
    EXPECT_THROW(ReplaceFile(folder / "missing" / "zr9.ds", "x"), Error);
    // ReplaceFile creates a missing file but not a missing parent folder.
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST(StampOfFile, TellsARewrittenOrReplacedFileFromTheOneRead) {
    using namespace std::chrono_literals;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each gets the file as its argument.
        void (*change)(const fs::path& file);
        bool changed;
    };
    const std::vector<Case> cases = {
        {"untouched", [](const fs::path&) {}, false},
        {"read again", [](const fs::path& file) { ReadBytes(file); }, false},
        {"rewritten in place with as many bytes, later",
         [](const fs::path& file) {
             // "career-A" and "career-B" are both eight bytes, so the size cannot tell them apart.
             // The time is moved on by a minute because two quick writes could otherwise get the
             // same time on a file system with coarse clocks.
             const auto written = fs::last_write_time(file);
             WriteBytes(file, "career-B");
             fs::last_write_time(file, written + 1min);
         },
         true},
        {"replaced by another file of the same size and time",
         [](const fs::path& file) {
             // The new file gets the old one's size and write time before it is renamed over it. A
             // stamp made of those two values alone would call the files equal, so it must also
             // hold something that tells one file from another.
             WriteBytes(file.parent_path() / "saved", "career-B");
             fs::last_write_time(file.parent_path() / "saved", fs::last_write_time(file));
             fs::rename(file.parent_path() / "saved", file);
         },
         true},
        {"grown", [](const fs::path& file) { std::ofstream(file, std::ios::app) << "x"; }, true},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps one change from reaching the next.
        TempFolder folder;
        const fs::path file = folder / "career.zrc";
        WriteBytes(file, "career-A");
        // The stamp must be taken before the change; the one taken afterwards is compared with it,
        // and only inequality counts.
        const TFileStamp read = StampOfFile(file);
        c.change(file);
        EXPECT_EQ(StampOfFile(file) != read, c.changed) << c.what;
    }

    TempFolder folder;
    const Error error = test::ErrorOf([&] { StampOfFile(folder / "career.zrc"); });
    EXPECT_EQ(error.Text(), "File not found");
    EXPECT_EQ(error.File(), PathToUtf8(folder / "career.zrc"));
}

TEST(LinkOrCopyNoOverwrite, GivesTheFileASecondNameButNeverTakesAnExistingOne) {
    TempFolder folder;
    WriteBytes(folder / "career.zrc", "old");
    LinkOrCopyNoOverwrite(folder / "career.zrc", folder / "Career 2008-12-20 14-05-09.bak");
    // Both names must give the old bytes whether the call made a link or a copy, so this test does
    // not depend on what the file system supports.
    EXPECT_EQ(ReadBytes(folder / "Career 2008-12-20 14-05-09.bak"), "old");
    EXPECT_EQ(ReadBytes(folder / "career.zrc"), "old");

    // A different source makes a replaced backup visible: it would read "newer" instead of "old".
    WriteBytes(folder / "newer.zrc", "newer");
    const Error taken = test::ErrorOf([&] {
        LinkOrCopyNoOverwrite(folder / "newer.zrc", folder / "Career 2008-12-20 14-05-09.bak");
    });
    EXPECT_EQ(taken.Text(), test::NameTakenError());
    EXPECT_EQ(taken.File(), PathToUtf8(folder / "Career 2008-12-20 14-05-09.bak"));
    EXPECT_EQ(ReadBytes(folder / "Career 2008-12-20 14-05-09.bak"), "old");

    const Error missing = test::ErrorOf(
        [&] { LinkOrCopyNoOverwrite(folder / "missing.zrc", folder / "missing.bak"); });
    EXPECT_EQ(missing.Text(), "File not found");
    // A missing source must not leave an empty backup that would occupy the name.
    EXPECT_FALSE(fs::exists(folder / "missing.bak"));
}

}  // namespace
}  // namespace zr9
