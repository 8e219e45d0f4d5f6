#include "tools/gamegen/Faults.h"

#include <string_view>

#include "common/Error.h"
#include "ds/ByteCodecs.h"
#include "tools/gamegen/BlockFileBuilder.h"

namespace zr9::gamegen {

namespace {
// A string value no generated file holds otherwise.
constexpr std::string_view kMarker = "\x7F gamegen: unknown tag here \x7F";
constexpr char kStringTag = 0x10;
constexpr char kUnknownTag = 0x07;
}  // namespace

std::string CutShort(std::string bytes) {
    const std::size_t cut = bytes.size() < 3 ? 1 : bytes.size() / 3;
    bytes.resize(bytes.size() - std::min(cut, bytes.size()));
    return bytes;
}

void MarkValueForUnknownTag(TDsDatabase& file, std::int32_t table) {
    TDsColumn& column = file.Tables[table].Columns[1];
    column.Values.Set(column.ValueCount / 2 + 1, MakeString(std::string(kMarker)));
}

std::string UnknownValueTag(std::string bytes) {
    const std::string value =
        kStringTag + Int32ToBytes(static_cast<std::int32_t>(kMarker.size())) + std::string(kMarker);
    const std::size_t at = bytes.find(value);
    if (at == std::string::npos) {
        throw Error("No value marked for an unknown tag");
    }
    bytes[at] = kUnknownTag;
    return bytes;
}

}  // namespace zr9::gamegen
