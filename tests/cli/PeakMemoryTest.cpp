// What the tool costs in memory, for the files it reads: at most twice their bytes plus what
// the program takes doing nothing. Measured on the built zr9man-cli, in a child process.
#include "tools/testkit/PeakMemory.h"

#include <gtest/gtest.h>

#include "ds/BlockFile.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/gamegen/WideDatabase.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::PeakMemoryOf;
using test::TempFolder;
using test::WriteBytes;

constexpr std::uint64_t kSlack = 1 << 20;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR9_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZR9_ADDRESS_SANITIZER)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(PeakMemory, DumpAndStartupTakeAtMostTwiceTheBytesTheyRead) {
    if (kAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
    }
    TempFolder files;
    WriteBytes(files / "empty.ds", std::string(kBlockFileHeaderSize, '\0'));
    // 65535 columns without values, which once cost 2047 spare rows each in memory.
    WriteBytes(files / "wide.ds", gamegen::WideDatabaseBytes(65535));
    gamegen::TGameFolderOptions limits = gamegen::LimitsPreset();
    limits.DatabaseMegabytes = 8;
    gamegen::GenerateGameFolder(files / "game", limits);
    const fs::path database = files / "game" / "FrontEnd" / "zr9.ds";

    const test::TPeakMemory idle =
        PeakMemoryOf({ZR9_CLI_PATH, "dump", (files / "empty.ds").string()});
    ASSERT_EQ(idle.ExitStatus, 0);
    struct Case {
        std::vector<std::string> command;
        std::uint64_t bytesRead;
    };
    const std::uint64_t wide = fs::file_size(files / "wide.ds");
    const std::vector<Case> cases = {
        {{ZR9_CLI_PATH, "dump", (files / "wide.ds").string()}, wide},
        {{ZR9_CLI_PATH, "dump", "--json", (files / "wide.ds").string()}, wide},
        {{ZR9_CLI_PATH, "dump", database.string()}, fs::file_size(database)},
        {{ZR9_CLI_PATH, "-C", (files / "game").string(), "list"}, test::BytesUnder(files / "game")},
    };
    for (const Case& c : cases) {
        const test::TPeakMemory run = PeakMemoryOf(c.command);
        const std::string what = c.command[1] + " " + c.command.back();
        EXPECT_EQ(run.ExitStatus, 0) << what;
        EXPECT_LE(run.Bytes, 2 * c.bytesRead + idle.Bytes + kSlack)
            << what << ": " << c.bytesRead << " bytes read";
    }
}

}  // namespace
}  // namespace zr9
