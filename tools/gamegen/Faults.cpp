#include "tools/gamegen/Faults.h"

#include <string_view>

#include "common/Error.h"
#include "tools/gamegen/BytesOut.h"

namespace zr9::gamegen {

namespace {
// A string value no generated file holds otherwise.
constexpr std::string_view kMarker = "\x7F gamegen: unknown tag here \x7F";
constexpr std::uint8_t kStringTag = 0x10;
constexpr char kUnknownTag = 0x07;
}  // namespace

std::string CutShort(std::string bytes) {
    const std::size_t cut = bytes.size() < 3 ? 1 : bytes.size() / 3;
    bytes.resize(bytes.size() - std::min(cut, bytes.size()));
    return bytes;
}

void MarkValueForUnknownTag(TBlockFile& file, std::int32_t table) {
    std::vector<TBlockValue>& values =
        file.Tables.at(static_cast<std::size_t>(table - 1)).Columns.at(0).Values;
    values.at(values.size() / 2) = std::string(kMarker);
}

std::string UnknownValueTag(std::string bytes) {
    TBytesOut value;
    value.Byte(kStringTag);
    value.Int32(static_cast<std::int32_t>(kMarker.size()));
    value.Bytes(kMarker);
    const std::size_t at = bytes.find(value.Take());
    if (at == std::string::npos) {
        throw Error("No value marked for an unknown tag");
    }
    bytes[at] = kUnknownTag;
    return bytes;
}

}  // namespace zr9::gamegen
