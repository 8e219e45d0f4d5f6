#include "platform/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "common/Error.h"
#include "platform/PathText.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FolderListing.h"
#include "tests/support/SystemErrors.h"
#include "tests/support/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

TEST(ListFolder, GivesEntriesInFileSystemOrderAndFlagsNamesTheGameCannotUse) {
    TempFolder folder;
    // The last name has no Windows-1252 form.
    for (const char* name : {"b", "A", "c_", "\u00C9lan", "\u65E5\u672C"}) {
        fs::create_directories(folder / name);
    }
    WriteBytes(folder / "notes.txt", "x");

    const std::vector<TFolderEntry> entries = ListFolder(folder.Path());
    std::vector<std::string> names;
    for (const TFolderEntry& entry : entries) {
        names.push_back(entry.NativeName);
        EXPECT_EQ(entry.Usable, entry.NativeName != "\u65E5\u672C") << entry.NativeName;
        EXPECT_EQ(entry.IsFolder, entry.NativeName != "notes.txt") << entry.NativeName;
        EXPECT_EQ(entry.Path, folder / entry.NativeName);
        if (entry.NativeName == "\u00C9lan") {
            EXPECT_EQ(entry.Name, "\xC9lan");
        }
    }
    EXPECT_EQ(names, test::FolderListing(folder.Path()));
}

TEST(ListFolder, MissingFolderIsReportedWithItsName) {
    TempFolder folder;
    const Error error = test::ErrorOf([&] { ListFolder(folder / "nothing"); });
    EXPECT_EQ(error.Text(), "File not found");
    EXPECT_EQ(error.File(), PathToUtf8(folder / "nothing"));
}

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(ReadWholeFile, MissingFileNamesTheFile) {
    TempFolder folder;
    const Error error = test::ErrorOf([&] { ReadWholeFile(folder / "zr9.ds"); });
    EXPECT_EQ(error.Text(), "File not found");
    EXPECT_NE(std::string(error.what()).find("zr9.ds"), std::string::npos);
}

// A FIFO would block the open for ever, a device never end, a folder is no file: each is
// refused before a byte is read, saying what it is.
TEST(ReadWholeFile, TakesOnlyRegularFiles) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "Stall.MIS").c_str(), 0644), 0);
    fs::create_directory(folder / "Folder.MIS");
    fs::create_symlink("/dev/zero", folder / "Zero.MIS");
    WriteBytes(folder / "real.MIS", "mission");
    fs::create_symlink("real.MIS", folder / "Link.MIS");
    struct Case {
        const char* name;
        const char* detail;
    };
    for (const Case& c : {Case{"Stall.MIS", "it is a FIFO, not a file"},
                          Case{"Zero.MIS", "it is a device, not a file"},
                          Case{"Folder.MIS", "it is a folder, not a file"}}) {
        const Error error = test::ErrorOf([&] { ReadWholeFile(folder / c.name); });
        EXPECT_EQ(error.Text(), "File not found") << c.name;
        EXPECT_EQ(error.Detail(), c.detail) << c.name;
        EXPECT_EQ(error.File(), (folder / c.name).string()) << c.name;
    }
    EXPECT_EQ(ReadWholeFile(folder / "Link.MIS"), "mission");
}

// A file too large to be one of the game's is refused, naming its size, before it is read: a
// sparse file of that size costs nothing on disk and would cost all of it in memory.
TEST(ReadWholeFile, RefusesAFileLargerThanTheLimitBeforeReadingIt) {
    TempFolder folder;
    const fs::path huge = folder / "zr9.ds";
    WriteBytes(huge, "");
    fs::resize_file(huge, kLargestFileRead + 1);
    const std::string size = std::to_string(kLargestFileRead + 1);
    for (const auto& action : std::vector<std::function<void()>>{[&] { ReadWholeFile(huge); },
                                                                 [&] { CheckFileSize(huge); }}) {
        const Error error = test::ErrorOf(action);
        EXPECT_EQ(error.Text(), "Range check error");
        EXPECT_NE(error.Detail().find(size), std::string::npos) << error.Detail();
        EXPECT_EQ(error.File(), huge.string());
    }
    WriteBytes(folder / "small", "0123456789");
    EXPECT_EQ(ReadWholeFile(folder / "small", 10), "0123456789");
    EXPECT_EQ(test::ErrorOf([&] { ReadWholeFile(folder / "small", 9); }).Text(),
              "Range check error");
}

TEST(IoErrors, GiveTheSystemsReasonAndTheFile) {
    TempFolder folder;
    const fs::path database = folder / "zr9.ds";
    WriteBytes(database, "x");
    ::chmod(folder.Path().c_str(), 0755);
    ::chmod(database.c_str(), 0);
    const std::string expected =
        "I/O error 13: Permission denied (file \"" + database.string() + "\")";
    const test::TChildEnd end = test::RunInChild([&] {
        try {
            return test::DropRoot() ? (ReadWholeFile(database), 1) : 3;
        } catch (const Error& error) {
            return error.what() == expected ? 0 : 2;
        }
    });
    EXPECT_EQ(end.Status, 0) << "1: read, 2: another message, 3: could not drop root";
}

TEST(WhyNotReadable, SaysWhatStandsThere) {
    TempFolder folder;
    WriteBytes(folder / "file", "x");
    fs::create_directory(folder / "folder");
    fs::create_symlink("nothing", folder / "dangling");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
    EXPECT_EQ(WhyNotReadable(folder / "file"), std::nullopt);
    EXPECT_EQ(WhyNotReadable(folder / "folder"), "it is a folder");
    EXPECT_EQ(WhyNotReadable(folder / "dangling"), "it is a link to nothing");
    EXPECT_EQ(WhyNotReadable(folder / "fifo"), "it is a FIFO");
    EXPECT_EQ(WhyNotReadable(folder / "missing"), "it does not exist");
}

// The start folder is resolved as the kernel would enter it; a folder that cannot be entered
// is named with the reason, as "git -C" does.
TEST(EnterableFolder, ResolvesAsTheKernelDoesOrSaysWhyNot) {
    TempFolder folder;
    fs::create_directories(folder / "elsewhere" / "deep" / "fe");
    fs::create_directories(folder / "a" / "deep");
    fs::create_directory_symlink(folder / "elsewhere" / "deep" / "fe",
                                 folder / "a" / "deep" / "fe");
    WriteBytes(folder / "file", "x");

    // Text would give a/deep; the kernel goes up from inside the link's target.
    EXPECT_EQ(EnterableFolder(folder / "a" / "deep" / "fe" / "..", "the start folder"),
              fs::canonical(folder / "elsewhere" / "deep"));
    EXPECT_EQ(EnterableFolder("", "the start folder"), fs::current_path());

    struct Case {
        const char* name;
        const char* text;
        const char* detail;
    };
    for (const Case& c :
         {Case{"missing", "File not found",
               "cannot enter the start folder: No such file or directory"},
          Case{"file", "I/O error 20", "cannot enter the start folder: Not a directory"}}) {
        const Error error =
            test::ErrorOf([&] { EnterableFolder(folder / c.name, "the start folder"); });
        EXPECT_EQ(error.Text(), c.text) << c.name;
        EXPECT_EQ(error.Detail(), c.detail) << c.name;
        EXPECT_EQ(error.File(), (folder / c.name).string()) << c.name;
    }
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
    ::chmod((folder / "zr9.ds").c_str(), 0644);
    CopyFileNoOverwrite(folder / "zr9.ds", folder / "ZR9.bak");
    EXPECT_EQ(ReadBytes(folder / "ZR9.bak"), "first");
    EXPECT_EQ(ModeOf(folder / "ZR9.bak"), 0644u);

    WriteBytes(folder / "zr9.ds", "second");
    const Error exists =
        test::ErrorOf([&] { CopyFileNoOverwrite(folder / "zr9.ds", folder / "ZR9.bak"); });
    EXPECT_EQ(exists.Text(), "I/O error 17");
    EXPECT_EQ(exists.File(), (folder / "ZR9.bak").string());
    EXPECT_EQ(ReadBytes(folder / "ZR9.bak"), "first");

    const Error missing =
        test::ErrorOf([&] { CopyFileNoOverwrite(folder / "missing", folder / "other.bak"); });
    EXPECT_EQ(missing.Text(), "File not found");
    EXPECT_EQ(test::FolderListing(folder.Path()).size(), 2u);
}

TEST(CopyFileNoOverwrite, CopiesAFileLargerThanItsPieces) {
    TempFolder folder;
    std::string bytes;
    for (int i = 0; bytes.size() < (3u << 20) + 7; ++i) {
        bytes += std::to_string(i) + ",";
    }
    WriteBytes(folder / "zr9.ds", bytes);
    CopyFileNoOverwrite(folder / "zr9.ds", folder / "ZR9.bak");
    EXPECT_EQ(ReadBytes(folder / "ZR9.bak"), bytes);
}

TEST(RenameNoReplace, FailsWhenTheTargetExistsAndTouchesNeither) {
    TempFolder folder;
    WriteBytes(folder / "Career.zrc", "old");
    WriteBytes(folder / "Career.new", "new");
    EXPECT_FALSE(RenameNoReplace(folder / "Career.new", folder / "Career.zrc"));
    EXPECT_EQ(ReadBytes(folder / "Career.zrc"), "old");
    EXPECT_EQ(ReadBytes(folder / "Career.new"), "new");

    EXPECT_TRUE(RenameNoReplace(folder / "Career.zrc", folder / "Career 2008-12-20 14-05-09.bak"));
    EXPECT_TRUE(RenameNoReplace(folder / "Career.new", folder / "Career.zrc"));
    EXPECT_EQ(ReadBytes(folder / "Career.zrc"), "new");
    EXPECT_EQ(ReadBytes(folder / "Career 2008-12-20 14-05-09.bak"), "old");
}

TEST(ReplaceFile, ReplacesWholeAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const fs::path script = folder / "Runtime.fxp";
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
    ::chmod(folder.Path().c_str(), 0777);
    ::chmod(database.c_str(), 0444);
    if (::geteuid() == 0) {
        const test::TPlainUser user = test::PlainUser();
        ASSERT_EQ(::chown(database.c_str(), user.Uid, user.Gid), 0);
    }

    const test::TChildEnd end = test::RunInChild([&] {
        if (!test::DropRoot()) {
            return 3;
        }
        try {
            ReplaceFile(database, "rewritten");
        } catch (const Error& error) {
            return error.Text() == "I/O error 13" && error.File() == database.string() ? 0 : 2;
        }
        return 1;
    });

    EXPECT_TRUE(end.Exited);
    EXPECT_EQ(end.Status, 0) << "1: replaced, 2: another error, 3: could not drop root";
    EXPECT_EQ(ReadBytes(database), "the game's own");
    EXPECT_EQ(ModeOf(database), 0444u);
    EXPECT_EQ(test::FolderListing(folder.Path()), std::vector<std::string>{"zr9.ds"});
}

TEST(ReplaceFile, AFailedWriteLeavesNoFileBehind) {
    TempFolder folder;
    EXPECT_THROW(ReplaceFile(folder / "missing" / "zr9.ds", "x"), Error);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST(StampOfFile, TellsARewrittenOrReplacedFileFromTheOneRead) {
    using namespace std::chrono_literals;
    struct Case {
        const char* what;
        void (*change)(const fs::path& file);
        bool changed;
    };
    const std::vector<Case> cases = {
        {"untouched", [](const fs::path&) {}, false},
        {"read again", [](const fs::path& file) { ReadBytes(file); }, false},
        {"rewritten in place with as many bytes, later",
         [](const fs::path& file) {
             const auto written = fs::last_write_time(file);
             WriteBytes(file, "career-B");
             fs::last_write_time(file, written + 1min);
         },
         true},
        {"replaced by another file of the same size and time",
         [](const fs::path& file) {
             WriteBytes(file.parent_path() / "saved", "career-B");
             fs::last_write_time(file.parent_path() / "saved", fs::last_write_time(file));
             fs::rename(file.parent_path() / "saved", file);
         },
         true},
        {"grown", [](const fs::path& file) { std::ofstream(file, std::ios::app) << "x"; }, true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const fs::path file = folder / "career.zrc";
        WriteBytes(file, "career-A");
        const TFileStamp read = StampOfFile(file);
        c.change(file);
        EXPECT_EQ(StampOfFile(file) != read, c.changed) << c.what;
    }

    TempFolder folder;
    const Error error = test::ErrorOf([&] { StampOfFile(folder / "career.zrc"); });
    EXPECT_EQ(error.Text(), "File not found");
    EXPECT_EQ(error.File(), PathToUtf8(folder / "career.zrc"));
}

TEST(WriteWholeFile, CreatesOrTruncatesAndNamesTheFileOnFailure) {
    TempFolder folder;
    WriteWholeFile(folder / "Career.new", "a longer first career");
    EXPECT_EQ(ReadBytes(folder / "Career.new"), "a longer first career");
    WriteWholeFile(folder / "Career.new", "second");
    EXPECT_EQ(ReadBytes(folder / "Career.new"), "second");

    const Error error = test::ErrorOf([&] { WriteWholeFile(folder / "gone" / "Career.new", "x"); });
    EXPECT_EQ(error.Text(), "File not found");
    EXPECT_EQ(error.File(), PathToUtf8(folder / "gone" / "Career.new"));
}

TEST(LinkOrCopyNoOverwrite, GivesTheFileASecondNameButNeverTakesAnExistingOne) {
    TempFolder folder;
    WriteBytes(folder / "career.zrc", "old");
    LinkOrCopyNoOverwrite(folder / "career.zrc", folder / "Career 2008-12-20 14-05-09.bak");
    EXPECT_EQ(ReadBytes(folder / "Career 2008-12-20 14-05-09.bak"), "old");
    EXPECT_EQ(ReadBytes(folder / "career.zrc"), "old");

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
    EXPECT_FALSE(fs::exists(folder / "missing.bak"));
}

TEST(RenameOver, ReplacesTheTargetAndAFailureLeavesIt) {
    TempFolder folder;
    WriteBytes(folder / "career.zrc", "old");
    WriteBytes(folder / "Career.new", "new");
    RenameOver(folder / "Career.new", folder / "career.zrc");
    EXPECT_EQ(ReadBytes(folder / "career.zrc"), "new");
    EXPECT_EQ(test::FolderListing(folder.Path()), std::vector<std::string>{"career.zrc"});

    const Error error =
        test::ErrorOf([&] { RenameOver(folder / "Career.new", folder / "career.zrc"); });
    EXPECT_EQ(error.Text(), "File not found");
    EXPECT_EQ(error.File(), PathToUtf8(folder / "career.zrc"));
    EXPECT_EQ(ReadBytes(folder / "career.zrc"), "new");
}

}  // namespace
}  // namespace zr9
