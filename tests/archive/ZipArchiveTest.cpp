#include "archive/ZipArchive.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include "tests/support/ErrorOf.h"
#include "tools/gamegen/ZipWriter.h"

namespace zr9 {
namespace {

using gamegen::TZipWriteEntry;
using gamegen::ZipArchiveBytes;
using gamegen::ZipExtraField;
using test::ErrorOf;

ZipArchive OpenBytes(const std::string& bytes, const TZipBounds& bounds = {}) {
    return ZipArchive::Open(std::make_unique<MemoryZipSource>(bytes, "test.zip"), bounds);
}

TZipWriteEntry File(std::string name, std::string bytes) {
    return gamegen::ZipEntry(std::move(name), std::move(bytes));
}

void PutLittleEndian(std::string& bytes, std::size_t at, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::uint32_t Crc32Of(std::string_view text) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

TEST(ZipArchive, ReadsEveryEntryAsWrittenStoredDeflateAndZip64) {
    TZipWriteEntry stored = File("Alps/EditScenery.sc2", std::string(3000, 's'));
    stored.Deflate = false;
    TZipWriteEntry far = File("Alps/far.bin", "zip64 sizes and offset");
    far.Zip64 = true;
    TZipWriteEntry dos = File("Dos/", "");
    dos.Host = 0;
    const std::string text(200000, 'x');
    const std::string archive =
        ZipArchiveBytes({File("Alps/", ""), stored, File("Alps/BG_Alps.tga", text), far,
                         File("empty.txt", ""), dos});

    ZipArchive zip = OpenBytes(archive);
    const auto& entries = zip.Entries();
    ASSERT_EQ(entries.size(), 6u);
    const struct {
        std::string Name;
        TZipEntryKind Kind;
        std::string Bytes;
    } expected[] = {
        {"Alps/", TZipEntryKind::Folder, ""},
        {"Alps/EditScenery.sc2", TZipEntryKind::File, std::string(3000, 's')},
        {"Alps/BG_Alps.tga", TZipEntryKind::File, text},
        {"Alps/far.bin", TZipEntryKind::File, "zip64 sizes and offset"},
        {"empty.txt", TZipEntryKind::File, ""},
        {"Dos/", TZipEntryKind::Folder, ""},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(entries[i].Name, expected[i].Name);
        EXPECT_EQ(entries[i].Kind, expected[i].Kind);
        EXPECT_EQ(zip.ReadWhole(entries[i]), expected[i].Bytes);
    }
    EXPECT_EQ(entries[1].Method, 0);
    EXPECT_EQ(entries[2].Method, 8);
    EXPECT_LT(entries[2].CompressedSize, 2000u);
}

TEST(ZipArchive, TellsLinksDevicesAndFoldersByTheirUnixMode) {
    TZipWriteEntry link = File("Alps/link", "/etc/passwd");
    link.UnixMode = 0120777;
    TZipWriteEntry device = File("Alps/tty", "");
    device.UnixMode = 020644;
    TZipWriteEntry fifo = File("Alps/fifo", "");
    fifo.UnixMode = 010644;
    TZipWriteEntry folder = File("Alps", "");
    folder.UnixMode = 040755;
    const ZipArchive zip = OpenBytes(ZipArchiveBytes({link, device, fifo, folder}));
    EXPECT_EQ(zip.Entries()[0].Kind, TZipEntryKind::Link);
    EXPECT_EQ(zip.Entries()[1].Kind, TZipEntryKind::Other);
    EXPECT_EQ(zip.Entries()[2].Kind, TZipEntryKind::Other);
    EXPECT_EQ(zip.Entries()[3].Kind, TZipEntryKind::Folder);
}

TEST(ZipArchive, ReadsNamesAsTheArchiveSaysElseUtf8ElseCodePage437) {
    const std::string fjaellUtf8 = "Fj\xC3\xA4ll/EditScenery.sc2";
    const std::string fjaell437 = "Fj\x84ll/EditScenery.sc2";
    const auto unicodePath = [](const std::string& stored, const std::string& utf8) {
        const std::uint32_t crc = Crc32Of(stored);
        std::string data(1, '\1');
        for (int i = 0; i < 4; ++i) {
            data += static_cast<char>((crc >> (8 * i)) & 0xFF);
        }
        return ZipExtraField(0x7075, data + utf8);
    };
    const struct {
        const char* Case;
        std::string Stored;
        std::uint16_t Flags;
        std::string Extra;
        std::string Expected;
    } cases[] = {
        {"UTF-8 flag", fjaellUtf8, 0x800, "", fjaellUtf8},
        {"valid UTF-8 without the flag", fjaellUtf8, 0, "", fjaellUtf8},
        {"code page 437", fjaell437, 0, "", fjaellUtf8},
        {"code page 437 box drawing", "\xC9\xCD\xBB", 0, "",
         "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97"},
        {"Unicode path field", "Fj?ll/EditScenery.sc2", 0,
         unicodePath("Fj?ll/EditScenery.sc2", fjaellUtf8), fjaellUtf8},
        {"Unicode path field of another name", fjaell437, 0,
         unicodePath("other name", "Wrong/EditScenery.sc2"), fjaellUtf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TZipWriteEntry entry = File(c.Stored, "x");
        entry.Flags = c.Flags;
        entry.Extra = c.Extra;
        EXPECT_EQ(OpenBytes(ZipArchiveBytes({entry})).Entries()[0].Name, c.Expected);
    }
}

// Every way a crafted or damaged archive is refused on opening, with the entry named.
TEST(ZipArchive, RefusesHostileArchivesOnOpeningNamingTheEntry) {
    const auto one = [](TZipWriteEntry entry) { return ZipArchiveBytes({std::move(entry)}); };
    const std::string good = ZipArchiveBytes({File("Alps/a.txt", "alpha"), File("b.txt", "bravo")});
    const std::size_t end = good.size() - 22;
    TZipWriteEntry encrypted = File("secret.txt", "x");
    encrypted.Flags = 1;
    TZipWriteEntry bzip2 = File("Alps/bz.txt", "x");
    bzip2.Method = 12;
    TZipWriteEntry otherLocal = File("Alps/EditScenery.sc2", "x");
    otherLocal.LocalName = "../../evil.dll";
    TZipWriteEntry notUtf8 = File("bad\xFF.txt", "x");
    notUtf8.Flags = 0x800;
    // Where an entry's bytes lie is the central entry's word; the local header there names it.
    TZipWriteEntry shares = File("one.txt", "");
    shares.SharesBytesOf = 0;
    TZipWriteEntry storedSizes = File("s.txt", "stored");
    storedSizes.Deflate = false;
    storedSizes.StatedSize = 3;

    std::string multiPart = good;
    PutLittleEndian(multiPart, end + 4, 1, 2);
    std::string moreEntries = good;
    PutLittleEndian(moreEntries, end + 8, 3, 2);
    PutLittleEndian(moreEntries, end + 10, 3, 2);
    std::string centralOutside = good;
    PutLittleEndian(centralOutside, end + 16, end - 10, 4);
    std::string localCrc = good;
    PutLittleEndian(localCrc, 14, 0x12345678, 4);
    std::string strayCentral = good;
    PutLittleEndian(strayCentral, end + 8, 1, 2);
    PutLittleEndian(strayCentral, end + 10, 1, 2);

    const struct {
        const char* Case;
        std::string Bytes;
        std::string Message;
    } cases[] = {
        {"empty", "", "is not a zip archive"},
        {"not an archive", std::string(100, 'x'), "no end of central directory"},
        {"truncated", good.substr(0, good.size() - 10), "no end of central directory"},
        {"cut before its central directory", good.substr(0, 40) + good.substr(end),
         "central directory outside the archive"},
        {"encrypted", one(encrypted), "entry \"secret.txt\" is encrypted"},
        {"other method", one(bzip2), "entry \"Alps/bz.txt\" is compressed with method 12"},
        {"multi-part", multiPart, "multi-part archive"},
        {"forged entry count", moreEntries, "ends before its 3 entries"},
        {"forged central offset", centralOutside, "central directory"},
        {"bytes of no entry in the central directory", strayCentral, "belong to no entry"},
        {"local header of another name", one(otherLocal),
         "entry \"Alps/EditScenery.sc2\" has a local header that disagrees"},
        {"local CRC-32 disagrees", localCrc, "entry \"Alps/a.txt\" has a local header whose"},
        {"UTF-8 flag on a name that is not", one(notUtf8), "is marked as UTF-8 but is not"},
        {"two entries on the same bytes", ZipArchiveBytes({File("one.txt", "1"), shares}),
         "entry \"one.txt\" shares its bytes with the entry \"one.txt\""},
        {"stored with two sizes", one(storedSizes), "entry \"s.txt\" is stored but"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const Error error = ErrorOf([&] { OpenBytes(c.Bytes); });
        EXPECT_EQ(error.Text(), "Zip archive refused");
        EXPECT_EQ(error.File(), "test.zip");
        EXPECT_NE(error.Detail().find(c.Message), std::string::npos) << error.what();
    }
}

TEST(ZipArchive, RefusesWhatPassesTheBoundsBeforeInflating) {
    const TZipBounds bounds{3, 100, 250};
    const std::string bytes60(60, 'x');
    const struct {
        const char* Case;
        std::vector<TZipWriteEntry> Entries;
        std::string Message;
    } cases[] = {
        {"entries",
         {File("1", ""), File("2", ""), File("3", ""), File("4", "")},
         "holds 4 entries, more than 3"},
        {"one entry",
         {File("big.bin", std::string(101, 'x'))},
         "entry \"big.bin\" inflates to 101 bytes, more than 100 for one entry"},
        {"all together",
         {File("1", std::string(100, 'x')), File("2", std::string(100, 'x')),
          File("3", std::string(60, 'x'))},
         "inflates to more than 250 bytes in all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const Error error = ErrorOf([&] { OpenBytes(ZipArchiveBytes(c.Entries), bounds); });
        EXPECT_NE(error.Detail().find(c.Message), std::string::npos) << error.what();
    }
}

// A bomb states a small size and inflates far beyond it: inflating stops at the stated size,
// so no more than that reaches the caller.
TEST(ZipArchive, StopsInflatingABombAtItsStatedSize) {
    TZipWriteEntry bomb = File("bomb.bin", std::string(std::size_t{16} << 20, '\0'));
    bomb.StatedSize = 1000;
    ZipArchive zip = OpenBytes(ZipArchiveBytes({bomb}));
    std::uint64_t received = 0;
    const Error error = ErrorOf(
        [&] { zip.Extract(zip.Entries()[0], [&](std::string_view p) { received += p.size(); }); });
    EXPECT_NE(error.Detail().find("inflates past its stated size of 1000 bytes"), std::string::npos)
        << error.what();
    EXPECT_LE(received, 1000u);
}

TEST(ZipArchive, RefusesDamagedEntryBytesOnExtracting) {
    TZipWriteEntry stored = File("s.txt", "stored bytes");
    stored.Deflate = false;
    std::string flipped = ZipArchiveBytes({stored});
    flipped[30 + 5 + 2] ^= 0x20;
    TZipWriteEntry shortEntry = File("short.txt", "twelve bytes");
    shortEntry.StatedSize = 20;
    std::string damaged = ZipArchiveBytes({File("d.txt", std::string(5000, 'd') + "tail")});
    for (std::size_t i = 30 + 5; i < 30 + 5 + 8; ++i) {
        damaged[i] = static_cast<char>(0xFF);
    }
    const struct {
        const char* Case;
        std::string Bytes;
        std::string Message;
    } cases[] = {
        {"CRC-32", flipped, "entry \"s.txt\" fails its CRC-32 check"},
        {"fewer bytes than stated", ZipArchiveBytes({shortEntry}),
         "entry \"short.txt\" holds 12 bytes, not its stated 20"},
        {"damaged deflate data", damaged, "entry \"d.txt\" has damaged deflate data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ZipArchive zip = OpenBytes(c.Bytes);
        const Error error = ErrorOf([&] { zip.ReadWhole(zip.Entries()[0]); });
        EXPECT_NE(error.Detail().find(c.Message), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace zr9
