#include "archive/ZipNames.h"

#include <zlib.h>
#include <array>

#include "archive/ZipFields.h"
#include "common/Error.h"
#include "platform/Utf8Decode.h"

namespace zr9 {

namespace {

// Code page 437's bytes 0x80 to 0xFF; the lower half is ASCII.
constexpr std::array<char16_t, 128> kCp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Info-ZIP's Unicode path field: version 1, the CRC-32 of the stored name it stands for, the
// name in UTF-8. A field whose checksum does not match was written for another name (a tool
// renamed the entry without knowing the field) and is passed over.
constexpr std::uint16_t kUnicodePathField = 0x7075;

std::optional<std::string> UnicodePath(std::string_view stored, std::string_view extra) {
    const auto field = ExtraField(extra, kUnicodePathField);
    if (!field || field->size() < 5 || static_cast<unsigned char>((*field)[0]) != 1) {
        return std::nullopt;
    }
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(stored.data()), static_cast<uInt>(stored.size())));
    if (LittleEndian32(field->data() + 1) != crc) {
        return std::nullopt;
    }
    std::string name(field->substr(5));
    if (!IsValidUtf8(name)) {
        return std::nullopt;
    }
    return name;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (!DecodeUtf8(text, pos)) {
            return false;
        }
    }
    return true;
}

std::string Cp437ToUtf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (const char c : cp437) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(out, byte < 0x80 ? byte : kCp437High[byte - 0x80]);
    }
    return out;
}

std::string EntryNameAsUtf8(std::string_view stored, bool utf8Flag, std::string_view extra) {
    if (utf8Flag) {
        if (!IsValidUtf8(stored)) {
            throw Error("Zip archive refused")
                .WithDetail("the entry name " + Cp437ToUtf8(stored) +
                            " is marked as UTF-8 but is not");
        }
        return std::string(stored);
    }
    if (auto name = UnicodePath(stored, extra)) {
        return *name;
    }
    return IsValidUtf8(stored) ? std::string(stored) : Cp437ToUtf8(stored);
}

}  // namespace zr9
